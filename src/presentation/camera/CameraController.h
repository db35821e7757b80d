#pragma once

#include "engine/Curve.h"
#include "engine/Event.h"
#include "engine/Singleton.h"
#include "engine/scene/Camera.h"

namespace Skarn {

/// Orbits the stand camera around a point: a drag turns it and a pinch zooms.
class CameraController final : public Component, public Singleton<CameraController> {
public:
    CameraController();

    /// Its object is inactive at first. The stand is shown while it is active.
    Camera& StandCamera() const { return m_standCamera; }
    Camera* UiDamageStandCamera() const { return &m_standCamera; }
    Camera* UiDamageArCamera() const { return m_uiDamageArCamera; }
    void SetUiDamageArCamera(Camera* camera) { m_uiDamageArCamera = camera; }

    void SetTrackingPoint(GameObject* trackingPoint) { m_trackingPoint = trackingPoint; }
    /// Puts the camera at its starting place and lets it follow input.
    void InitStandTrackingCamera();
    void DeInitStandTrackingCamera();

private:
    void Awake() override { RegisterInstance(); }
    void OnUpdatePosition(QVector3D delta);
    void OnUpdateZoom(float change);
    void PlaceCamera();

    Camera& m_standCamera = AddChild<Camera>("StandCamera");
    Weak<Camera> m_uiDamageArCamera;
    Weak<GameObject> m_trackingPoint;
    Curve m_distanceCurve;
    Curve m_heightCurve;
    float m_zoomNorm = 0;
    float m_angleY = 0;
    Subscription m_dragged;
    Subscription m_pinched;
};

} // namespace Skarn
