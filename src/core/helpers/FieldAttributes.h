#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

// Plain metadata that tells a tool how to draw a field.
namespace Skarn {

/// A button that calls a method of the field's owner.
struct ButtonAttribute {
    ButtonAttribute(const std::string& methodName, float maxWidth)
        : ButtonAttribute(methodName, methodName, maxWidth)
    {
    }
    ButtonAttribute(std::string label, std::string methodName, float maxWidth)
        : Label(std::move(label))
        , MethodName(std::move(methodName))
        , MaxWidth(maxWidth)
    {
    }

    std::string Label;
    std::string MethodName;
    float MaxWidth;
};

/// A choice among fixed values, or among the fields of a type.
struct DropDownAttribute {
    enum class SrcType { FieldName, FieldValue };

    explicit DropDownAttribute(std::type_index type, SrcType elemSrc = SrcType::FieldValue)
        : SourceType(type)
        , ElementSource(elemSrc)
    {
    }
    explicit DropDownAttribute(std::vector<std::string> values)
        : Values(std::move(values))
    {
    }

    std::optional<std::type_index> SourceType;
    SrcType ElementSource = SrcType::FieldValue;
    std::vector<std::string> Values;
};

/// A number between two bounds, which may be given in either order.
struct ProbabilityAttribute {
    ProbabilityAttribute(float min, float max, float step = 1)
        : MinValue(std::min(min, max))
        , MaxValue(std::max(min, max))
        , MinStep(step)
    {
    }

    float MinValue;
    float MaxValue;
    float MinStep;
};

/// A field that is shown but not edited.
struct ReadOnlyAttribute { };

} // namespace Skarn
