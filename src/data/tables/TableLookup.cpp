/*
 * Upper-cases a term before translating it, so callers can build terms from lower-case ids.
 */
#include "data/tables/TableLookup.h"

#include "core/helpers/StringHelpers.h"
#include "engine/Translator.h"

namespace Skarn {

std::string TableLookup::TermText(const std::string& term)
{
    return Translate(StringHelpers::ToUpper(term));
}

} // namespace Skarn
