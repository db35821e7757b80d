#version 440

// Where the pixel lies from the box's centre, in the item's units.
layout(location = 0) in vec2 vFromCentre;
// Half the width and halfSize the height, the radius and the border's width.
layout(location = 1) in vec4 vShape;
// Premultiplied by their alpha and the opacity.
layout(location = 2) in vec4 vTopColor;
layout(location = 3) in vec4 vBottomColor;
layout(location = 4) in vec4 vBorderColor;

layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
};

// How far a point lies outside a rounded box centred on the origin; negative inside.
float Outside(vec2 point, vec2 halfSize, float radius)
{
    vec2 corner = abs(point) - halfSize + radius;
    return min(max(corner.x, corner.y), 0.0) + length(max(corner, 0.0)) - radius;
}

void main()
{
    // One pixel in the item's units, so that an edge fades over one pixel at any scale.
    float pixel = length(vec2(dFdx(vFromCentre.x), dFdy(vFromCentre.x)));
    vec2 halfSize = vShape.xy;
    float radius = vShape.z;
    float border = vShape.w;
    float outer = clamp(0.5 - Outside(vFromCentre, halfSize, radius) / pixel, 0.0, 1.0);
    float inner = border > 0.0
        ? clamp(0.5 - Outside(vFromCentre, halfSize - border, max(radius - border, 0.0)) / pixel, 0.0, 1.0)
        : outer;
    vec4 fill = mix(vTopColor, vBottomColor, clamp((vFromCentre.y + halfSize.y) / (2.0 * halfSize.y), 0.0, 1.0));
    fragColor = fill * inner + vBorderColor * (outer - inner);
}
