#include "document/FmtError.h"

FmtError::FmtError(QString mesaj)
    : m_mesaj(std::move(mesaj))
    , m_utf8(m_mesaj.toUtf8())
{
}
