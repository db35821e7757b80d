#pragma once

#include "core/helpers/EnumHelpers.h"

namespace Skarn {

enum class ELanguage { Unknown, Ukr, Rus, Eng };
SKARN_ENUM_NAMES(ELanguage, Unknown, Ukr, Rus, Eng);

/// The translator's code for a language that the game offers.
inline std::optional<std::string> CodeOfLanguage(ELanguage language)
{
    switch (language) {
    case ELanguage::Ukr:
        return "uk";
    case ELanguage::Rus:
        return "ru";
    case ELanguage::Eng:
        return "en";
    default:
        return std::nullopt;
    }
}

/// English for every language that the game does not offer.
inline ELanguage LanguageOfCode(std::string_view code)
{
    for (const ELanguage language : EnumHelpers::Values<ELanguage>()) {
        if (CodeOfLanguage(language) == code)
            return language;
    }
    return ELanguage::Eng;
}

} // namespace Skarn
