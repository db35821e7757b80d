#include <QGuiApplication>
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

#include <sched.h>
#include <unistd.h>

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

// The leak check at exit also reads the thread-local blocks of dynamically loaded libraries, as recorded by the
// interceptor of __tls_get_addr. On a loaded machine a recorded block is now and then garbage when the check runs
// (seen: "DTLS 22 at 0x650d-0x100000760f", a range that starts in the first pages of memory), and the check's tracer
// dies of a segfault reading it, after the test has passed. Without the record those blocks are not roots of the
// check: it can report more, never less.
extern "C" const char* __asan_default_options()
{
    return "intercept_tls_get_addr=0";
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

/// Tests that mount a small disk of their own need root, as they have on CI. Anyone else runs each test process as
/// the root of a user and mount namespace of its own, where a tmpfs can be mounted and is seen by that process alone.
/// This must come before any thread is started.
void BecomeRootOfOwnNamespace()
{
    if (geteuid() == 0)
        return;
    const std::string uid = std::to_string(geteuid());
    const std::string gid = std::to_string(getegid());
    if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) {
        std::perror("Can't enter a user and mount namespace of the test's own");
        return;
    }
    std::ofstream("/proc/self/setgroups") << "deny";
    std::ofstream("/proc/self/uid_map") << "0 " << uid << " 1";
    std::ofstream("/proc/self/gid_map") << "0 " << gid << " 1";
}

} // namespace

int main(int argc, char** argv)
{
    BecomeRootOfOwnNamespace();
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
