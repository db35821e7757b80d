/*
 * Keeps the slider, the mute image and the listeners in step: a moved slider, SetVolume and the
 * mute button all end in OnValueChanged.
 */
#include "ui/common/VolumeIndicator.h"

#include "core/sound/SoundManager.h"

namespace Skarn {

VolumeIndicator::VolumeIndicator(QObject* parent, const char* name)
    : Widget(parent, name)
{
    volumeSlider.OnValueChanged.Add(this, &VolumeIndicator::OnValueChanged);
    volumeBtn.OnClick.Add(this, &VolumeIndicator::OnVolumeBtnClick);
}

void VolumeIndicator::SetVolume(float volume)
{
    // Set silently, so that the call below is the one that raises OnChangeVolume.
    volumeSlider.SetValueWithoutNotify(volume);
    OnValueChanged(Volume());
}

void VolumeIndicator::OnValueChanged(float volume)
{
    offImage.SetActive(volume <= 0);
    OnChangeVolume.Raise(volume);
}

void VolumeIndicator::OnVolumeBtnClick()
{
    constexpr float UnmutedVolume = 0.5f;
    // Unmuting gives 0.5, whatever the volume was before.
    SetVolume(Volume() > 0 ? 0 : UnmutedVolume);
    PlaySfx(ESfxType::Click);
}

} // namespace Skarn
