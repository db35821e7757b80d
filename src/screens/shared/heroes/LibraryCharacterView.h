#pragma once

#include "engine/scene/Stage.h"
#include "engine/widgets/Widgets.h"

namespace Skarn {

class Camera;

/// One hero as a 3D model that a drag turns, with two toggles for its other form; drawn by HeroStage.qml.
///
/// A hero without a model shows its card instead.
class LibraryCharacterView : public Stage {
    Q_OBJECT
    QML_ELEMENT
    SKARN_WIDGET(TouchArea, dragArea)
    SKARN_WIDGET(Image, cardImage)
    SKARN_WIDGET(Toggle, btnNormalView)
    SKARN_WIDGET(Toggle, btnLegendaryView)
    SKARN_WIDGET(Label, normalTitle)
    SKARN_WIDGET(Label, legendaryTitle)
    SKARN_PROPERTY(QColor, classColor, ClassColor, Qt::transparent)

public:
    LibraryCharacterView();

    void DoShow();
    void DoClose();

    /// The toggles switch between a legendary hero's two forms.
    void SetupCharacterView(const std::string& charId);
    /// The toggles switch between a boss and its darkmaster.
    void SetupCharacterView(const std::string& firstCharId, const std::string& secondCharId);
    void SetCharColors(const std::string& charId);

    void HideModel() { m_modelRoot.SetActive(false); }
    void ShowModel() { m_modelRoot.SetActive(true); }
    /// Null while none has loaded.
    GameObject* CharacterModelObject() const { return m_characterModel; }
    const GameObject& ModelRoot() const { return m_modelRoot; }

    /// Raised by the two-hero form, with the hero now shown.
    Event<const std::string&> CharacterChanged;

private:
    void Clear();
    void Choose(bool isSecond);
    void ShowToggles(bool areShown);
    Routine Load(std::string modelKey);

    GameObject& m_modelRoot = GameObject::Create("ModelRoot", &Object());
    Camera& m_camera;
    Weak<GameObject> m_characterModel;
    RoutineHandle m_load;
    std::string m_firstCharId;
    /// Empty in the one-hero form.
    std::string m_secondCharId;
};

} // namespace Skarn
