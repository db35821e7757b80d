#version 440

layout(location = 0) in vec4 vertexCoord;
layout(location = 1) in vec2 fromCentre;
layout(location = 2) in vec4 shape;
layout(location = 3) in vec4 topColor;
layout(location = 4) in vec4 bottomColor;
layout(location = 5) in vec4 borderColor;

layout(location = 0) out vec2 vFromCentre;
layout(location = 1) out vec4 vShape;
layout(location = 2) out vec4 vTopColor;
layout(location = 3) out vec4 vBottomColor;
layout(location = 4) out vec4 vBorderColor;

layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
};

out gl_PerVertex { vec4 gl_Position; };

void main()
{
    vFromCentre = fromCentre;
    vShape = shape;
    vTopColor = topColor * qt_Opacity;
    vBottomColor = bottomColor * qt_Opacity;
    vBorderColor = borderColor * qt_Opacity;
    gl_Position = qt_Matrix * vertexCoord;
}
