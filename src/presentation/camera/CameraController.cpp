#include "presentation/camera/CameraController.h"

#include "engine/scene/Light.h"
#include "presentation/camera/InputManager.h"
#include "ui/UIManager.h"

namespace Skarn {

namespace {

constexpr float ZoomSpeed = 0.25f;
/// The pinch that runs through the whole zoom at a speed of 1.
constexpr float FullPinch = 100;
/// Degrees for each unit of drag.
constexpr float RotateSpeed = 0.25f;
constexpr float MaxAngleY = 70;
constexpr float StartZoomNorm = 0.2f;
constexpr QVector3D UpVector(0, 1, 0);
/// From the tracking point to the camera at angle 0.
constexpr QVector3D CenterSideVector(0, 0, 1);

bool IsInputBlocked()
{
    const UIManager* ui = UIManager::Instance();
    return ui
        && (ui->TopScreen() || UIManager::IsPopupShow() || UIManager::IsPanelShow() || ui->IsTutorialShow()
            || ui->IsTutorialPreviewShow());
}

} // namespace

CameraController::CameraController()
    : m_distanceCurve(Curve::Linear({{0, 4.8f}, {1, 8.3f}}))
    , m_heightCurve(Curve::Linear({{0, 0.6f}, {1, 3.2f}}))
{
    m_standCamera.narrowestAspect = 16.0f / 9;
    m_standCamera.Object().SetActive(false);
    Light::AddStudioRig(m_standCamera.Object());
}

void CameraController::InitStandTrackingCamera()
{
    m_angleY = 0;
    m_zoomNorm = StartZoomNorm;
    if (InputManager* input = InputManager::Instance()) {
        m_dragged = input->OnUpdatePosition.Subscribe([this](QVector3D delta) { OnUpdatePosition(delta); });
        m_pinched = input->OnUpdateZoom.Subscribe([this](float change) { OnUpdateZoom(change); });
    }
    PlaceCamera();
}

void CameraController::DeInitStandTrackingCamera()
{
    m_dragged.Reset();
    m_pinched.Reset();
}

void CameraController::OnUpdatePosition(QVector3D delta)
{
    if (IsInputBlocked())
        return;
    m_angleY = std::clamp(m_angleY + delta.x() * RotateSpeed, -MaxAngleY, MaxAngleY);
    PlaceCamera();
}

void CameraController::OnUpdateZoom(float change)
{
    if (IsInputBlocked())
        return;
    m_zoomNorm = std::clamp(m_zoomNorm + change / FullPinch * ZoomSpeed, 0.0f, 1.0f);
    PlaceCamera();
}

void CameraController::PlaceCamera()
{
    if (!m_trackingPoint)
        return;
    // The camera goes against the drag, so that the stand follows the finger.
    const QVector3D sideVector = QQuaternion::fromAxisAndAngle(UpVector, -m_angleY) * CenterSideVector;
    const QVector3D centre = m_trackingPoint->Position();
    m_standCamera.Object().SetPosition(
        centre + UpVector * m_heightCurve.Evaluate(m_zoomNorm) + sideVector * m_distanceCurve.Evaluate(m_zoomNorm));
    m_standCamera.LookAt(centre, m_trackingPoint->Rotation() * UpVector);
}

} // namespace Skarn
