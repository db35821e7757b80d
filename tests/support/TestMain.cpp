#include <QGuiApplication>
#include <gtest/gtest.h>

#include <cstdio>

// Qt's plug-ins and the graphics driver keep memory until the process ends; only our own leaks are of interest.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig\nleak:_dri.so\nleak:libGLX\nleak:libLLVM\nleak:<unknown module>\nleak:libdbus\n"
           "leak:libpulse\nleak:libffmpegmediaplugin\nleak:libavutil\nleak:QOpenGLContextPrivate::setCurrentContext\n";
}

extern "C" const char* __lsan_default_options()
{
    return "print_suppressions=0";
}

namespace {

/// Fails the running test on any warning of Qt or QML.
void FailOnWarning(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    const bool isAboutTheMachine = message.contains("XDG_RUNTIME_DIR") || message.contains("PulseAudio")
        || QByteArrayView(context.category).startsWith("qt.multimedia");
    if (isAboutTheMachine)
        return;
    if (type == QtDebugMsg || type == QtInfoMsg || type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", qPrintable(message));
    else
        ADD_FAILURE() << "Unexpected Qt warning: " << message.toStdString();
}

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();

    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    qputenv("QSG_RENDER_LOOP", "basic");
    qInstallMessageHandler(FailOnWarning);

    const QGuiApplication application(argc, argv);
    const int result = RUN_ALL_TESTS();
    qInstallMessageHandler(nullptr);
    return result;
}
