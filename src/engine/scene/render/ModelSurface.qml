import QtQuick
import QtQuick3D

// One batch of a model, filled in by ModelNode. Its vertices come posed, so the node itself stays at the origin.
Model {
    id: surface

    property alias baseMapData: baseTexture.textureData
    readonly property alias paint: paint
    property bool blended
    property bool doubleSided

    Texture { id: baseTexture }

    materials: CustomMaterial {
        id: paint

        property TextureInput baseMap: TextureInput { texture: baseTexture }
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
        fragmentShader: textured || progress < 1 ? "detailed.frag" : "plain.frag"
        sourceBlend: surface.blended ? CustomMaterial.One : CustomMaterial.NoBlend
        destinationBlend: surface.blended ? CustomMaterial.OneMinusSrcAlpha : CustomMaterial.NoBlend
        cullMode: surface.doubleSided ? Material.NoCulling : Material.BackFaceCulling
    }
}
