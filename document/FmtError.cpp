/*
 * Builds the error; m_utf8 is made from m_mesaj, so it relies on m_mesaj being declared first, and
 * it keeps the bytes what() points to alive.
 */
#include "document/FmtError.h"

FmtError::FmtError(QString mesaj, int satir)
    : m_mesaj(std::move(mesaj))
    , m_utf8(m_mesaj.toUtf8())
    , m_satir(satir)
{
}
