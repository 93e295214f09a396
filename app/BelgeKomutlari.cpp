#include "app/BelgeKomutlari.h"

#include <utility>

bool ayniGorunur(const FmtDocument &a, const FmtDocument &b)
{
    return a.EdtTMSayi == b.EdtTMSayi && a.EdtSutSayi == b.EdtSutSayi && a.EdtTMYer == b.EdtTMYer
        && a.EdtFormAd == b.EdtFormAd && a.Satirlar == b.Satirlar;
}

bool ayniBelge(const FmtDocument &a, const FmtDocument &b)
{
    return a.Metin == b.Metin && ayniGorunur(a, b);
}

BelgeAdimi::BelgeAdimi(const QString &ad, FmtDocument once, FmtDocument sonra, Uygula uygula, int birlesme,
                       int oturum)
    : QUndoCommand(ad)
    , m_once(std::move(once))
    , m_sonra(std::move(sonra))
    , m_uygula(std::move(uygula))
    , m_birlesme(birlesme)
    , m_oturum(oturum)
{
}

void BelgeAdimi::undo()
{
    m_uygula(m_once, true);
}

void BelgeAdimi::redo()
{
    if (m_yapildi) {
        m_yapildi = false;
        return;
    }
    m_uygula(m_sonra, false);
}

bool BelgeAdimi::mergeWith(const QUndoCommand *diger)
{
    const auto *sonraki = dynamic_cast<const BelgeAdimi *>(diger);
    if (!sonraki || sonraki->m_birlesme != m_birlesme || sonraki->m_oturum != m_oturum)
        return false;
    m_sonra = sonraki->m_sonra;
    // Typed and then typed away again: the step changes nothing and goes.
    setObsolete(ayniBelge(m_once, m_sonra));
    return true;
}
