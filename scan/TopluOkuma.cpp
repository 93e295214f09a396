#include "scan/TopluOkuma.h"

#include "scan/TaramaDosyasi.h"

#include <QThread>
#include <QtConcurrent/QtConcurrentMap>

namespace tarama {

QString SayfaKaydi::etiket() const
{
    return sayfaSayisi > 1 ? QStringLiteral("%1:%2").arg(dosya).arg(sayfa) : dosya;
}

QList<SayfaKaydi> dosyaOku(const QString &dosya, const OkumaFormu &form, const OkumaAyarlari &ayar)
{
    QList<SayfaKaydi> kayitlar;
    TaramaDosyasi tarama(dosya);
    if (!tarama.hata().isEmpty()) {
        SayfaKaydi k;
        k.dosya = dosya;
        k.sayfaSayisi = 0;
        k.neden = tarama.hata();
        kayitlar.append(k);
        return kayitlar;
    }
    for (int i = 0; i < tarama.sayfaSayisi(); ++i) {
        SayfaKaydi k;
        k.dosya = dosya;
        k.sayfa = i + 1;
        k.sayfaSayisi = tarama.sayfaSayisi();
        QString neden;
        const QImage resim = tarama.sayfa(i, &neden);
        if (resim.isNull()) {
            k.neden = neden;
        } else {
            const SayfaOkumasi o = sayfaOku(resim, form, ayar);
            k.okundu = o.okundu();
            k.kayit = o.kayit;
            k.neden = o.hizalama.neden;
            k.ikili = o.ikiliIsaretler;
            k.supheli = o.supheliIsaretler;
        }
        kayitlar.append(k);
    }
    return kayitlar;
}

QList<SayfaKaydi> topluOku(const QStringList &dosyalar, const OkumaFormu &form, const OkumaAyarlari &ayar,
                           const std::function<void(int, int)> &ilerleme)
{
    // One file per task: a page's picture lives only while its task reads
    // it, so memory holds a page per core and the records, never the batch.
    QFuture<QList<SayfaKaydi>> gelecek = QtConcurrent::mapped(
        dosyalar, [&form, &ayar](const QString &dosya) { return dosyaOku(dosya, form, ayar); });
    int son = -1;
    while (!gelecek.isFinished()) {
        if (ilerleme && gelecek.progressValue() != son) {
            son = gelecek.progressValue();
            ilerleme(son, int(dosyalar.size()));
        }
        QThread::msleep(50);
    }
    if (ilerleme)
        ilerleme(int(dosyalar.size()), int(dosyalar.size()));
    QList<SayfaKaydi> hepsi;
    for (const QList<SayfaKaydi> &k : gelecek.results())
        hepsi += k;
    return hepsi;
}

} // namespace tarama
