#include "sheet/NotDenetimi.h"

#include "sheet/NotCizimi.h"
#include "sheet/NotYerlesimi.h"
#include "sheet/SayfaGeometrisi.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

QString tr(const char *metin)
{
    return QCoreApplication::translate("NotDenetimi", metin);
}

// A long text is named by its beginning.
QString kisa(const QString &metin)
{
    constexpr int EnCok = 30;
    const QString tek = metin.simplified();
    return tek.size() > EnCok ? tek.left(EnCok - 1) + QChar(0x2026) : tek;
}

QString alanAdi(const TasarimModeli &m, int n)
{
    return m.satir(n)[FsAd];
}

// What the note is, as the sentence's subject.
QString notAdi(const TasarimModeli &m, const NotYeri &y)
{
    switch (y.tur) {
    case NotTuru::Baslik:
        return tr("\"%1\" alanının başlığı").arg(alanAdi(m, y.alan));
    case NotTuru::SoruNumarasi:
        return tr("\"%1\" alanının %2 numarası").arg(alanAdi(m, y.alan), y.metin);
    case NotTuru::YazmaKutusu:
        return tr("\"%1\" alanının %2. yazma kutusu").arg(alanAdi(m, y.alan)).arg(y.sira + 1);
    case NotTuru::Metin:
        return tr("\"%1\" metni").arg(kisa(y.metin));
    case NotTuru::Resim:
        return tr("\"%1\" resmi").arg(QFileInfo(m.notlar().resimler.value(y.sira).dosya).fileName());
    }
    return {};
}

} // namespace

QList<NotSorunu> notSorunlari(const TasarimModeli &m, bool tmSolda, const QString &klasor)
{
    // A form whose notes are all defaults has not been made into an answer
    // sheet: its check stays what it always was.
    if (m.notlar().varsayilan())
        return {};
    // The fields' bubbles: every cell of an area on the sheet.
    QList<std::pair<int, QRect>> alanlar;
    for (int n : m.alanNumaralari())
        if (const std::optional<Alan> a = m.alan(n); a && !a->hucreler.isEmpty())
            alanlar.append({n, a->hucreler});

    QList<NotSorunu> sonuc;
    for (const NotYeri &y : notYerleri(m)) {
        if (y.hucreler.isEmpty())
            continue;
        // A picture that is not drawn leaves a dashed box where the user
        // expects a logo: said, never left to be found on paper.
        if (y.tur == NotTuru::Resim && y.sira >= 0 && y.sira < m.notlar().resimler.size()) {
            const QString dosya = m.notlar().resimler.at(y.sira).dosya;
            if (const QString neden = notCizimi::resimSorunu(dosya, klasor); !neden.isEmpty()) {
                NotSorunu r;
                r.resimOkunamaz = true;
                r.metin = tr("%1 çizilemiyor (%2: %3); sayfada yerinde yalnız çerçevesi var")
                              .arg(notAdi(m, y), QDir::toNativeSeparators(dosya), neden);
                sonuc.append(r);
            }
        }
        NotSorunu s;
        s.alan = y.alan;
        for (const auto &[n, hucreler] : alanlar)
            if (y.hucreler.intersects(hucreler))
                s.ortulenAlanlar.append(n);
        s.seritte = tmSolda ? y.hucreler.left() < 0 : y.hucreler.right() >= geo::SutunAdedi;
        if (s.ortulenAlanlar.isEmpty() && !s.seritte)
            continue;
        QStringList neler;
        for (int n : std::as_const(s.ortulenAlanlar))
            neler << tr("\"%1\" alanının kabarcıklarını").arg(alanAdi(m, n));
        if (s.seritte)
            neler << tr("zamanlama işaretlerinin şeridini");
        s.metin = tr("%1 %2 örtüyor; okuyucu oradaki mürekkebi işaret sanabilir")
                      .arg(notAdi(m, y), neler.join(tr(" ve ")));
        sonuc.append(s);
    }
    return sonuc;
}
