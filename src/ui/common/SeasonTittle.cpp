/*
 * Binds the label to a translated text with the season's number filled in, starting with season 1.
 */
#include "ui/common/SeasonTittle.h"

#include "core/helpers/Format.h"
#include "engine/Translator.h"

namespace Skarn {

SeasonTittle::SeasonTittle(QObject* parent, const char* name)
    : Label(parent, name)
{
    SetNumber(1);
}

void SeasonTittle::SetNumber(int number)
{
    BindText([number] { return Format(Translate("SCR_LIBRARY_SEASON_X"), number); });
}

} // namespace Skarn
