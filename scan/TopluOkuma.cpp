#include "scan/TopluOkuma.h"

#include "scan/TaramaDosyasi.h"

#include <QThread>
#include <QtConcurrent/QtConcurrentMap>

namespace tarama {

QString SayfaKaydi::etiket() const
{
    return sayfaSayisi > 1 ? QStringLiteral("%1:%2").arg(dosya).arg(sayfa) : dosya;
}

namespace {

// One page of the batch to read: known by its file and number, decoded only
// by the task that reads it.
struct SayfaIsi
{
    QString dosya;
    int sayfa = 0;          // from 0
    int sayfaSayisi = 0;    // 0: the file gave no page
    QString hata;           // why not, then
};

SayfaKaydi sayfaIsiniOku(const SayfaIsi &is, const OkumaFormu &form, const OkumaAyarlari &ayar)
{
    SayfaKaydi k;
    k.dosya = is.dosya;
    k.sayfa = is.sayfa + 1;
    k.sayfaSayisi = is.sayfaSayisi;
    if (!is.hata.isEmpty()) {
        k.neden = is.hata;
        return k;
    }
    // The file is opened again by every page's task: it may have changed or
    // gone since it was counted, and each task then says so for its page.
    TaramaDosyasi tarama(is.dosya);
    QString neden = tarama.hata();
    QImage resim;
    if (neden.isEmpty())
        resim = tarama.sayfa(is.sayfa, &neden);
    if (resim.isNull()) {
        k.neden = neden;
        return k;
    }
    const SayfaOkumasi o = sayfaOku(resim, form, ayar);
    k.okundu = o.okundu();
    k.kayit = o.kayit;
    k.neden = o.hizalama.neden;
    k.ikili = o.ikiliIsaretler;
    k.supheli = o.supheliIsaretler;
    return k;
}

QList<SayfaIsi> sayfaIsleri(const QStringList &dosyalar)
{
    QList<SayfaIsi> isler;
    for (const QString &d : dosyalar) {
        const TaramaDosyasi tarama(d);
        if (!tarama.hata().isEmpty()) {
            isler.append({d, 0, 0, tarama.hata()});
            continue;
        }
        for (int i = 0; i < tarama.sayfaSayisi(); ++i)
            isler.append({d, i, tarama.sayfaSayisi(), QString()});
    }
    return isler;
}

} // namespace

QList<SayfaKaydi> dosyaOku(const QString &dosya, const OkumaFormu &form, const OkumaAyarlari &ayar)
{
    QList<SayfaKaydi> kayitlar;
    for (const SayfaIsi &is : sayfaIsleri({dosya}))
        kayitlar.append(sayfaIsiniOku(is, form, ayar));
    return kayitlar;
}

QList<SayfaKaydi> topluOku(const QStringList &dosyalar, const OkumaFormu &form, const OkumaAyarlari &ayar,
                           const std::function<void(int, int)> &ilerleme)
{
    // One page per task, so that one long PDF keeps every core busy as well
    // as many single pages do. A page's picture lives only while its task
    // reads it: memory holds a page per core and the records, never the batch.
    const QList<SayfaIsi> isler = sayfaIsleri(dosyalar);
    QFuture<SayfaKaydi> gelecek = QtConcurrent::mapped(
        isler, [&form, &ayar](const SayfaIsi &is) { return sayfaIsiniOku(is, form, ayar); });
    int son = -1;
    while (!gelecek.isFinished()) {
        if (ilerleme && gelecek.progressValue() != son) {
            son = gelecek.progressValue();
            ilerleme(son, int(isler.size()));
        }
        QThread::msleep(50);
    }
    if (ilerleme)
        ilerleme(int(isler.size()), int(isler.size()));
    return gelecek.results();
}

} // namespace tarama
