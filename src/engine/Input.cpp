/*
 * Reaches the input through the current Engine at each call and caches nothing.
 */
#include "engine/Input.h"

#include "engine/Engine.h"

namespace Skarn {

Input& Input::Current()
{
    return *Engine::Current().m_input;
}

} // namespace Skarn
