#include "app/BelgeKomutlari.h"

#include <algorithm>
#include <utility>

namespace {

// The text and the header strings of a state, without its rows.
FmtDocument ustKismi(const FmtDocument &belge)
{
    FmtDocument ust;
    ust.Metin = belge.Metin;
    ust.EdtTMSayi = belge.EdtTMSayi;
    ust.EdtSutSayi = belge.EdtSutSayi;
    ust.EdtTMYer = belge.EdtTMYer;
    ust.EdtFormAd = belge.EdtFormAd;
    ust.notlar = belge.notlar;
    ust.Satirlar.clear();
    return ust;
}

} // namespace

bool ayniGorunur(const FmtDocument &a, const FmtDocument &b)
{
    return a.EdtTMSayi == b.EdtTMSayi && a.EdtSutSayi == b.EdtSutSayi && a.EdtTMYer == b.EdtTMYer
        && a.EdtFormAd == b.EdtFormAd && a.Satirlar == b.Satirlar && a.notlar == b.notlar;
}

bool ayniBelge(const FmtDocument &a, const FmtDocument &b)
{
    return a.Metin == b.Metin && ayniGorunur(a, b);
}

BelgeAdimi::BelgeAdimi(const QString &ad, FmtDocument &belge, const FmtDocument &once, Goster goster,
                       int birlesme, int oturum)
    : QUndoCommand(ad)
    , m_belge(belge)
    , m_once(ustKismi(once))
    , m_sonra(ustKismi(belge))
    , m_goster(std::move(goster))
    , m_birlesme(birlesme)
    , m_oturum(oturum)
{
    // The rows the two states share at the start and at the end stay out.
    const QList<TabloSatiri> &a = once.Satirlar;
    const QList<TabloSatiri> &b = belge.Satirlar;
    qsizetype bas = 0;
    while (bas < a.size() && bas < b.size() && a[bas] == b[bas])
        ++bas;
    qsizetype son = 0;
    while (son < a.size() - bas && son < b.size() - bas && a[a.size() - 1 - son] == b[b.size() - 1 - son])
        ++son;
    m_bas = bas;
    m_onceSatirlar = a.mid(bas, a.size() - bas - son);
    m_sonraSatirlar = b.mid(bas, b.size() - bas - son);
}

void BelgeAdimi::uygula(const FmtDocument &ust, const QList<TabloSatiri> &cikan, const QList<TabloSatiri> &giren)
{
    m_belge.Metin = ust.Metin;
    m_belge.EdtTMSayi = ust.EdtTMSayi;
    m_belge.EdtSutSayi = ust.EdtSutSayi;
    m_belge.EdtTMYer = ust.EdtTMYer;
    m_belge.EdtFormAd = ust.EdtFormAd;
    m_belge.notlar = ust.notlar;

    QList<TabloSatiri> &satirlar = m_belge.Satirlar;
    // The history is walked one step at a time, so the document holds the
    // rows this step left; the bounds only keep a broken history in range.
    const qsizetype bas = std::min(m_bas, satirlar.size());
    const qsizetype adet = std::min(cikan.size(), satirlar.size() - bas);
    if (adet == giren.size()) {
        for (qsizetype i = 0; i < adet; ++i)
            satirlar[bas + i] = giren[i];
    } else if (adet == 1 && giren.isEmpty()) {
        satirlar.removeAt(bas);
    } else if (adet == 0 && giren.size() == 1) {
        satirlar.insert(bas, giren.first());
    } else {
        QList<TabloSatiri> yeni;
        yeni.reserve(satirlar.size() - adet + giren.size());
        yeni.append(satirlar.mid(0, bas));
        yeni.append(giren);
        yeni.append(satirlar.mid(bas + adet));
        satirlar = std::move(yeni);
    }
}

void BelgeAdimi::undo()
{
    uygula(m_once, m_sonraSatirlar, m_onceSatirlar);
    m_goster(true);
}

void BelgeAdimi::redo()
{
    if (m_yapildi) {
        m_yapildi = false;
        return;
    }
    uygula(m_sonra, m_onceSatirlar, m_sonraSatirlar);
    m_goster(false);
}

bool BelgeAdimi::mergeWith(const QUndoCommand *diger)
{
    const auto *sonraki = dynamic_cast<const BelgeAdimi *>(diger);
    // Only steps that leave the rows alone (the header fields' typing) merge.
    if (!sonraki || sonraki->m_birlesme != m_birlesme || sonraki->m_oturum != m_oturum
        || &sonraki->m_belge != &m_belge || !m_onceSatirlar.isEmpty() || !m_sonraSatirlar.isEmpty()
        || !sonraki->m_onceSatirlar.isEmpty() || !sonraki->m_sonraSatirlar.isEmpty())
        return false;
    m_sonra = sonraki->m_sonra;
    // Typed and then typed away again: the step changes nothing and goes.
    setObsolete(ayniBelge(m_once, m_sonra));
    return true;
}
