#pragma once

#include "engine/widgets/Controls.h"

namespace Skarn {

/// A volume slider with a mute button; drawn by VolumeControl.qml.
class VolumeIndicator : public Widget {
    Q_OBJECT
    QML_ELEMENT
    SKARN_WIDGET(Slider, volumeSlider)
    SKARN_WIDGET(Button, volumeBtn)
    SKARN_WIDGET(Widget, offImage)

public:
    explicit VolumeIndicator(QObject* parent = nullptr, const char* name = "");

    float Volume() const { return volumeSlider.Value(); }
    /// Raises OnChangeVolume.
    void SetVolume(float volume);

    Event<float> OnChangeVolume;

private:
    void OnValueChanged(float volume);
    void OnVolumeBtnClick();
};

} // namespace Skarn
