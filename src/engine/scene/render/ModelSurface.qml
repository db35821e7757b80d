import QtQuick
import QtQuick3D

// One batch of a model, filled in by ModelNode. Its vertices come posed, so the node itself stays at the origin.
//
// Each fragment shader has a material of its own, and the surface switches between them: Qt 6.4 connects every
// property of a custom material once more whenever its shader changes, so one material whose shader followed the
// figure gained a connection on each property at every figure formed.
Model {
    id: surface

    property alias baseMapData: baseTexture.textureData
    readonly property alias detailedPaint: detailed
    readonly property alias plainPaint: plain
    property bool blended
    property bool doubleSided

    component Paint: CustomMaterial {
        property bool blended
        property bool doubleSided

        property TextureInput baseMap
        property bool textured
        property real figureHeight
        property real progress
        property real flash
        property real brightness
        property vector3d keyDirection
        property vector3d keyColor
        property vector3d rimDirection
        property vector3d rimColor
        property vector3d ambientDirection
        property vector3d ambientColor

        shadingMode: CustomMaterial.Unshaded
        vertexShader: "model.vert"
        sourceBlend: blended ? CustomMaterial.One : CustomMaterial.NoBlend
        destinationBlend: blended ? CustomMaterial.OneMinusSrcAlpha : CustomMaterial.NoBlend
        cullMode: doubleSided ? Material.NoCulling : Material.BackFaceCulling
    }

    Texture { id: baseTexture }

    Paint {
        id: detailed

        baseMap: TextureInput { texture: baseTexture }
        fragmentShader: "detailed.frag"
        blended: surface.blended
        doubleSided: surface.doubleSided
    }

    Paint {
        id: plain

        fragmentShader: "plain.frag"
        blended: surface.blended
        doubleSided: surface.doubleSided
    }

    materials: detailed.textured || detailed.progress < 1 ? [detailed] : [plain]
}
