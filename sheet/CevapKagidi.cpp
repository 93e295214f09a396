#include "sheet/CevapKagidi.h"

#include "sheet/NotCizimi.h"
#include "sheet/TasarimModeli.h"

#include <QPainter>

namespace cevapKagidi {

void sayfaCiz(QPainter &p, const sayfaCizimi::SayfaTanimi &sayfa, const NotCizici &notlar)
{
    using namespace sayfaCizimi;
    const QRect resim(QPoint(0, 0), sayfaBoyutu(sayfa.tmSolda));
    p.save();
    p.setClipRect(resim, Qt::IntersectClip);
    p.fillRect(resim, Qt::white);

    // The marks alone, each where the proof's strip has it.
    p.save();
    p.translate(seritYeri(sayfa.tmSolda));
    const int satirlar = std::clamp(sayfa.tmSayi, 0, SatirAdedi);
    for (int k = 1; k <= satirlar; ++k)
        p.fillRect(isaretKutusu(sayfa.tmSolda, k), Qt::black);
    p.restore();

    p.translate(izgaraYeri(sayfa.tmSolda));
    // Notes first: a field's white ground and bubbles stay whole over any
    // note that strays onto them (the checks name such a note).
    if (notlar) {
        p.save();
        notlar(p);
        p.restore();
    }
    for (const AlanCizimi &alan : sayfa.alanlar)
        alanCiz(p, alan);
    p.restore();
}

void kutuyaCiz(QPainter &p, const QRectF &kutu, const sayfaCizimi::SayfaTanimi &sayfa, const NotCizici &notlar)
{
    // The proof's stretch, exactly: its whole width across, 1190 pixels down.
    const QSize resim = sayfaCizimi::sayfaBoyutu(sayfa.tmSolda);
    p.save();
    p.translate(kutu.topLeft());
    p.scale(kutu.width() / resim.width(), kutu.height() / resim.height());
    sayfaCiz(p, sayfa, notlar);
    p.restore();
}

NotCizici notCizici(const TasarimModeli &model, const QString &klasor)
{
    // Drawn while the page is drawn: the design is the caller's and lives on.
    return [&model, klasor](QPainter &p) { notlariCiz(p, model, klasor); };
}

sayfaCiktisi::SayfaCizici tasarimCizici(const TasarimModeli &model, const QString &klasor)
{
    const sayfaCizimi::SayfaTanimi sayfa = sayfaCiktisi::tasarimSayfasi(model, model.ayar());
    const NotCizici notlar = notCizici(model, klasor);
    return [sayfa, notlar](QPainter &p, const QRectF &kutu) { kutuyaCiz(p, kutu, sayfa, notlar); };
}

} // namespace cevapKagidi
