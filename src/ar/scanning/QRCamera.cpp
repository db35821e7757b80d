/*
 * Lets frame sources announce their state in one way, logging under their type name before the
 * handlers run.
 */
#include "ar/scanning/QRCamera.h"

#include "engine/Log.h"

namespace Skarn {

QRCamera::QRCamera(std::string typeName)
    : m_typeName(std::move(typeName))
{
}

std::vector<uchar> QRCamera::GetBytes()
{
    // Callers ask OnlyBytes() first, so a source answering true must override this.
    throw std::logic_error(m_typeName + " gives colours, not bytes");
}

void QRCamera::InvokeReady()
{
    Log::Info(m_typeName + " is ready for work");
    onReady.Raise();
}

void QRCamera::InvokeChanged()
{
    Log::Info(m_typeName + " is changed");
    onChanged.Raise();
}

void QRCamera::InvokeError()
{
    Log::Info(m_typeName + " has errors");
    onError.Raise();
}

} // namespace Skarn
