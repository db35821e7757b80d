import QtQuick
import QtQuick3D
import Skarn.Engine

// Draws a Stage, or the world when no `stage` is given, over a see-through background. An empty one costs nothing.
SceneMirror {
    id: mirror

    scene: view.scene
    camera: eye
    sprites: spriteGeometry
    modelComponent: ModelSurface { }

    View3D {
        id: view

        anchors.fill: parent
        z: -1
        visible: mirror.drawing
        camera: eye
        environment: SceneEnvironment {
            backgroundMode: SceneEnvironment.Transparent
            tonemapMode: SceneEnvironment.TonemapModeNone
            antialiasingMode: mirror.smooth ? SceneEnvironment.MSAA : SceneEnvironment.NoAA
        }

        CustomCamera { id: eye }

        Model {
            depthBias: -1000
            geometry: SpriteGeometry { id: spriteGeometry }

            Texture { id: atlasTexture; source: "sprites.svg"; generateMipmaps: true; mipFilter: Texture.Nearest }

            materials: CustomMaterial {
                property TextureInput atlas: TextureInput { texture: atlasTexture }

                shadingMode: CustomMaterial.Unshaded
                vertexShader: "sprite.vert"
                fragmentShader: "sprite.frag"
                sourceBlend: CustomMaterial.One
                destinationBlend: CustomMaterial.OneMinusSrcAlpha
                cullMode: Material.NoCulling
            }
        }
    }
}
