#include "document/FmtDosyasi.h"
#include "document/FmtError.h"
#include "document/NotDosyasi.h"
#include "document/NotKaydirma.h"
#include "document/NotResimleri.h"
#include "support/DosyaBoyutuSiniri.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QStringList Form{
    QStringLiteral("60=48=3=T=SINAV"),
    QStringLiteral("05=14=03=10=H=D=0123456789=X=[ÖĞRENCİ NO]"),
    QStringLiteral("21=40=12=40=H=Y=ABCÇDEFGĞHIİJKLMNOÖPRSŞTUÜVYZ=X=[ADI SOYADI]"),
    QStringLiteral("02=03=45=45=H=D=AB=X=[ŞUBE]"),
};

QByteArray baytlar(const QString &ad)
{
    QFile f(ad);
    if (!f.open(QIODevice::ReadOnly))
        return "<yok>";
    return f.readAll();
}

void yaz(const QString &ad, const QByteArray &b)
{
    QFile f(ad);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(b), b.size());
}

// A picture by its signature: what a save copies beside the form.
QByteArray png(const char *ne)
{
    return QByteArray("\x89PNG\r\n\x1a\n") + ne;
}

// The picture paths as the notes file names them.
QStringList dosyadakiResimler(const QString &fmt)
{
    QStringList sonuc;
    const QJsonObject kok = QJsonDocument::fromJson(baytlar(notDosyasiAdi(fmt))).object();
    for (const QJsonValue &r : kok.value(QStringLiteral("resimler")).toArray())
        sonuc << r.toObject().value(QStringLiteral("dosya")).toString();
    return sonuc;
}

QString sha(const QByteArray &b)
{
    return QString::fromLatin1(QCryptographicHash::hash(b, QCryptographicHash::Sha256).toHex());
}

// Field line -> caption.
using Basliklar = QMap<int, QString>;

// Notes of every kind, picture paths inside and outside the form's folder.
SayfaNotlari ornekNotlar(const QString &klasor)
{
    SayfaNotlari n;
    AlanNotu no;
    no.baslik = QStringLiteral("Öğrenci Numarası");
    no.yazmaKutulari = true;
    no.baslikHucreleri = QRect(2, 3, 8, 1);
    n.alanlar.insert(1, no);
    AlanNotu ad;
    ad.baslikGoster = false;
    ad.yer = BaslikYeri::Sol;
    n.alanlar.insert(2, ad);
    AlanNotu sube;
    sube.soruNumaralari = true;
    sube.ilkSoru = 21;
    sube.baslik = QString();   // an empty caption the user typed, not the name
    n.alanlar.insert(3, sube);
    MetinBlogu baslik;
    baslik.hucreler = QRect(10, 0, 30, 2);
    baslik.metin = QStringLiteral("Deneme Sınavı — \"İkinci\" Dönem\nAdı Soyadı / İmza");
    baslik.punto = 14.5;
    baslik.kalin = true;
    baslik.hiza = Qt::AlignHCenter | Qt::AlignTop;
    n.metinler << baslik << MetinBlogu{QRect(0, 50, 5, 1), QStringLiteral("x"), 8.0, false,
                                       Qt::AlignRight | Qt::AlignBottom};
    n.resimler << ResimBlogu{QRect(0, 0, 6, 4), klasor + QStringLiteral("/logolar/okul.png")}
               << ResimBlogu{QRect(40, 0, 6, 4), QStringLiteral("/usr/share/pixmaps/başka.svg")};
    return n;
}

} // namespace

class TestNotDosyasi : public QObject
{
    Q_OBJECT

private slots:
    void dosyaAdi_data()
    {
        QTest::addColumn<QString>("fmt");
        QTest::addColumn<QString>("notlar");
        QTest::newRow("büyük harfli uzantı") << "/a/SINAV.FMT" << "/a/SINAV.vmnot";
        QTest::newRow("noktalı ad") << "/a/9.sınıf.fmt" << "/a/9.sınıf.vmnot";
        QTest::newRow("uzantısız") << "/a/SINAV" << "/a/SINAV.vmnot";
        QTest::newRow("bizim uzantımızla bir form") << "/a/X.vmnot" << "/a/X.vmnot.vmnot";
        QTest::newRow("klasörsüz") << "SINAV.FMT" << "SINAV.vmnot";
        QTest::newRow("göreli klasör") << "formlar/SINAV.FMT" << "formlar/SINAV.vmnot";
    }

    void dosyaAdi()
    {
        QFETCH(QString, fmt);
        QFETCH(QString, notlar);
        QCOMPARE(notDosyasiAdi(fmt), notlar);
    }

    // Saved and read again: the same notes, the form's bytes exactly those of
    // a save without notes, a picture in the form's folder written relative
    // to it.
    void gidisDonus()
    {
        QTemporaryDir dizin;
        const QString fmt = dizin.filePath(QStringLiteral("SINAV.FMT"));
        const QString notsuz = dizin.filePath(QStringLiteral("NOTSUZ.FMT"));
        const SayfaNotlari notlar = ornekNotlar(dizin.path());

        formuNotlariylaYaz(fmt, Form, notlar);
        fmtDosyasiYaz(notsuz, Form);
        QCOMPARE(baytlar(fmt), baytlar(notsuz));
        QVERIFY(!QFile::exists(notDosyasiAdi(notsuz)));

        const QByteArray json = baytlar(notDosyasiAdi(fmt));
        QVERIFY2(json.contains("\"logolar/okul.png\""), json.constData());
        QVERIFY2(json.contains("\"/usr/share/pixmaps/başka.svg\""), json.constData());
        QVERIFY2(json.contains("\"ad\": \"ÖĞRENCİ NO\""), json.constData());
        const QJsonObject kok = QJsonDocument::fromJson(json).object();
        QCOMPARE(kok.value(QStringLiteral("surum")).toInt(), 1);
        QCOMPARE(kok.value(QStringLiteral("fmtSha256")).toString(), sha(baytlar(fmt)));

        const NotOkumasi okuma = formunNotlariniOku(fmt, fmtDosyasiOku(fmt));
        QCOMPARE(okuma.mesaj(), QString());
        QVERIFY(okuma.dosyaVar);
        QVERIFY(!okuma.eski);
        QVERIFY(okuma.notlar == notlar);

        // Saved again unchanged: the same bytes, both files.
        const QByteArray ilkNotlar = json;
        formuNotlariylaYaz(fmt, Form, okuma.notlar);
        QCOMPARE(baytlar(notDosyasiAdi(fmt)), ilkNotlar);
        QCOMPARE(baytlar(fmt), baytlar(notsuz));
    }

    // Notes back to the defaults: the old notes file goes, so it cannot give
    // the form back notes it no longer has; no notes and none on disk: no
    // file is made.
    void varsayilanNotlar()
    {
        QTemporaryDir dizin;
        const QString fmt = dizin.filePath(QStringLiteral("SINAV.FMT"));
        formuNotlariylaYaz(fmt, Form, ornekNotlar(dizin.path()));
        QVERIFY(QFile::exists(notDosyasiAdi(fmt)));
        SayfaNotlari varsayilan;
        varsayilan.alanlar.insert(2, AlanNotu{});   // a field touched and put back
        formuNotlariylaYaz(fmt, Form, varsayilan);
        QCOMPARE(QDir(dizin.path()).entryList(QDir::Files), QStringList{"SINAV.FMT"});
        const NotOkumasi okuma = formunNotlariniOku(fmt, Form);
        QVERIFY(!okuma.dosyaVar);
        QCOMPARE(okuma.mesaj(), QString());
    }

    // A notes file that cannot be used (in part or at all): the form opens
    // with what could be read, the message names the file and what was
    // ignored. Nothing crashes, nothing throws.
    void bozukDosya_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("tumu");
        QTest::addColumn<QStringList>("mesajda");
        // The notes that must come through: field line -> caption.
        QTest::addColumn<Basliklar>("basliklar");
        QTest::addColumn<int>("metinSayisi");

        const QByteArray dogru = "\"fmtSha256\": \"@SHA@\"";
        QTest::newRow("boş") << QByteArray("  \n") << true << QStringList{"dosya boş"} << Basliklar{} << 0;
        QTest::newRow("başka sürüm")
            << QByteArray("{\"surum\": 2, \"alanlar\": [{\"satir\": 1, \"ad\": \"ÖĞRENCİ NO\", \"baslik\": \"x\"}]}")
            << true << QStringList{"2. sürüm", "1. sürümü okur"} << Basliklar{} << 0;
        QTest::newRow("sürümsüz") << QByteArray("{\"alanlar\": []}") << true << QStringList{"\"surum\""}
                                  << Basliklar{} << 0;
        QTest::newRow("bozuk JSON") << QByteArray("{\"surum\": 1, \"alanlar\": [") << true
                                    << QStringList{"JSON olarak okunamadı"} << Basliklar{} << 0;
        QTest::newRow("nesne değil") << QByteArray("[1, 2]") << true << QStringList{"JSON nesnesi yok"}
                                     << Basliklar{} << 0;
        QTest::newRow("yanlış türler")
            << ("{\"surum\": 1, " + dogru
                + ", \"alanlar\": ["
                  "{\"satir\": 1, \"ad\": \"ÖĞRENCİ NO\", \"baslik\": \"Numara\", \"ilkSoru\": \"yirmi\"},"
                  "{\"satir\": \"2\", \"ad\": \"ADI SOYADI\", \"baslik\": \"Ad\"},"
                  "7,"
                  "{\"satir\": 3, \"ad\": \"ŞUBE\", \"baslik\": \"Şube\", \"baslikHucreleri\": [1, 2, 0, 1],"
                  " \"yer\": \"alt\"}],"
                  " \"metinler\": [{\"hucreler\": \"üst\", \"metin\": \"a\"},"
                  " {\"hucreler\": [1, 1, 3, 1], \"metin\": \"Başlık\", \"punto\": -4, \"kalin\": 1}],"
                  " \"resimler\": 5}")
            << false
            << QStringList{"alanlar[1]: \"ilkSoru\" yok sayıldı", "alanlar[2] yok sayıldı",
                           "alanlar[3] yok sayıldı (bir nesne değil)", "\"baslikHucreleri\" yok sayıldı",
                           "\"yer\" yok sayıldı", "metinler[1] yok sayıldı", "\"punto\" yok sayıldı",
                           "\"kalin\" yok sayıldı", "\"resimler\" yok sayıldı (bir dizi değil)"}
            << Basliklar{{1, QStringLiteral("Numara")}, {3, QStringLiteral("Şube")}} << 1;
        QTest::newRow("alan adı tutmuyor")
            << ("{\"surum\": 1, " + dogru
                + ", \"alanlar\": [{\"satir\": 2, \"ad\": \"ŞUBE\", \"baslik\": \"a\"},"
                  " {\"satir\": 9, \"ad\": \"YOK\", \"baslik\": \"b\"},"
                  " {\"satir\": 1, \"ad\": \"ÖĞRENCİ NO\", \"baslik\": \"c\"},"
                  " {\"satir\": 1, \"ad\": \"ÖĞRENCİ NO\", \"baslik\": \"d\"}]}")
            << false
            << QStringList{"\"ŞUBE\" alanının notları yok sayıldı (2. satırdaki alanın adı \"ADI SOYADI\")",
                           "\"YOK\" alanının notları yok sayıldı (formda 9. satır yok)", "iki kez"}
            << Basliklar{{1, QStringLiteral("c")}} << 0;
        // The form was changed by another program: its lines moved and one
        // field renamed. Notes follow the names that are still there.
        QTest::newRow("eski")
            << QByteArray("{\"surum\": 1, \"fmtSha256\": \"00\", \"alanlar\": ["
                          "{\"satir\": 1, \"ad\": \"ŞUBE\", \"baslik\": \"Şube\"},"
                          "{\"satir\": 2, \"ad\": \"ADI SOYADI\", \"baslik\": \"Ad\"},"
                          "{\"satir\": 3, \"ad\": \"NUMARA\", \"baslik\": \"No\"}],"
                          " \"metinler\": [{\"hucreler\": [0, 0, 9, 1], \"metin\": \"Sınav\"}]}")
            << false
            << QStringList{"başka bir hâli için yazılmış",
                           "\"NUMARA\" alanının notları yok sayıldı (3. satırdaki alanın adı \"ŞUBE\")"}
            << Basliklar{{3, QStringLiteral("Şube")}, {2, QStringLiteral("Ad")}} << 1;
    }

    void bozukDosya()
    {
        QFETCH(QByteArray, json);
        QFETCH(bool, tumu);
        QFETCH(QStringList, mesajda);
        QFETCH(Basliklar, basliklar);
        QFETCH(int, metinSayisi);

        QTemporaryDir dizin;
        const QString fmt = dizin.filePath(QStringLiteral("SINAV.FMT"));
        fmtDosyasiYaz(fmt, Form);
        const QByteArray fmtBaytlari = baytlar(fmt);
        json.replace("@SHA@", sha(fmtBaytlari).toLatin1());
        yaz(notDosyasiAdi(fmt), json);

        NotOkumasi okuma;
        try {
            okuma = formunNotlariniOku(fmt, Form);
        } catch (...) {
            QFAIL("reading a notes file threw");
        }
        const QString mesaj = okuma.mesaj();
        QVERIFY2(mesaj.contains(QStringLiteral("\"%1\"").arg(notDosyasiAdi(fmt))), qPrintable(mesaj));
        for (const QString &parca : mesajda)
            QVERIFY2(mesaj.contains(parca), qPrintable(parca + QStringLiteral(" ∉ ") + mesaj));
        QCOMPARE(okuma.tumuYokSayildi, tumu);
        QCOMPARE(okuma.notlar.alanlar.keys(), basliklar.keys());
        for (auto i = basliklar.cbegin(); i != basliklar.cend(); ++i)
            QCOMPARE(okuma.notlar.alan(i.key()).baslik.value_or(QStringLiteral("<yok>")), i.value());
        QCOMPARE(okuma.notlar.metinler.size(), metinSayisi);
        QVERIFY(okuma.notlar.resimler.isEmpty());
        // The form is not touched by reading its notes.
        QCOMPARE(baytlar(fmt), fmtBaytlari);
    }

    // What is no notes file at all: a folder in its place, or one far too
    // large to be one. Refused at once.
    void dosyaOlmayan()
    {
        QTemporaryDir dizin;
        const QString fmt = dizin.filePath(QStringLiteral("SINAV.FMT"));
        fmtDosyasiYaz(fmt, Form);
        QVERIFY(QDir(dizin.path()).mkdir(QStringLiteral("SINAV.vmnot")));
        NotOkumasi okuma = formunNotlariniOku(fmt, Form);
        QVERIFY2(okuma.tumuYokSayildi && okuma.mesaj().contains(QStringLiteral("bir dosya değil")),
                 qPrintable(okuma.mesaj()));
        // A folder there is not ours to remove: saving without notes leaves it.
        formuNotlariylaYaz(fmt, Form, SayfaNotlari{});
        QVERIFY(QFileInfo(notDosyasiAdi(fmt)).isDir());
        QVERIFY(QDir(dizin.path()).rmdir(QStringLiteral("SINAV.vmnot")));

        QByteArray buyuk = "{\"surum\": 1, \"metinler\": [";
        buyuk += QByteArray(NotDosyasiEnBuyuk, ' ');
        buyuk += "]}";
        yaz(notDosyasiAdi(fmt), buyuk);
        okuma = formunNotlariniOku(fmt, Form);
        QVERIFY2(okuma.tumuYokSayildi && okuma.mesaj().contains(QStringLiteral("çok büyük")),
                 qPrintable(okuma.mesaj()));
    }

    // A notes file none of which could be read is kept beside the form when
    // a save replaces it: what the user may still want from it is not lost,
    // whether the form is saved with notes or without (then no notes file
    // is left, and the save does not fail over the one moved aside).
    void okunamayanSaklanir_data()
    {
        QTest::addColumn<bool>("notlu");
        QTest::newRow("notlarla kaydedildi") << true;
        QTest::newRow("notsuz kaydedildi") << false;
    }

    void okunamayanSaklanir()
    {
        QFETCH(bool, notlu);
        QTemporaryDir dizin;
        const QString fmt = dizin.filePath(QStringLiteral("SINAV.FMT"));
        fmtDosyasiYaz(fmt, Form);
        const QByteArray bozuk = "{\"surum\": 7, \"yeni\": \"bir şey\"}";
        yaz(notDosyasiAdi(fmt), bozuk);
        QVERIFY(formunNotlariniOku(fmt, Form).mesaj().contains(QStringLiteral("SINAV.vmnot.bak")));

        try {
            formuNotlariylaYaz(fmt, Form, notlu ? ornekNotlar(dizin.path()) : SayfaNotlari{});
        } catch (const FmtError &e) {
            QFAIL(qPrintable(e.mesaj()));
        }
        QCOMPARE(baytlar(notDosyasiYedegi(fmt)), bozuk);
        QCOMPARE(QFile::exists(notDosyasiAdi(fmt)), notlu);
        QCOMPARE(formunNotlariniOku(fmt, Form).mesaj(), QString());
    }

    // A notes file read in part: the message names what was left out and
    // where it is kept. The first save writes back what was read (with the
    // user's edits) and keeps the file as it was in the .bak, so nothing of
    // it is lost; reopened, the form is silent; a second save drops nothing
    // and writes no backup, so backups do not pile up.
    void kismenOkunanSaklanir_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("adi");   // what the message names

        const QByteArray bas = "{\"surum\": 1, \"fmtSha256\": \"@SHA@\", ";
        const QByteArray iyiMetin = "{\"hucreler\": [0, 0, 9, 1], \"metin\": \"Sınav\"}";
        const QByteArray iyiAlan = "{\"satir\": 3, \"ad\": \"ŞUBE\", \"baslik\": \"Şube\"}";
        QTest::newRow("satır numarası metin")
            << bas + "\"alanlar\": [{\"satir\": \"1\", \"ad\": \"ÖĞRENCİ NO\", \"baslik\": \"No\"}, " + iyiAlan + "]}"
            << "alanlar[1]: \"satir\" yok sayıldı (bir tam sayı değil)";
        QTest::newRow("beş hücreli metin")
            << bas + "\"metinler\": [{\"hucreler\": [1, 1, 3, 1, 9], \"metin\": \"Başlık\"}, " + iyiMetin + "]}"
            << "metinler[1]: \"hucreler\" yok sayıldı";
        QTest::newRow("alanın bilinmeyen anahtarı")
            << bas + "\"alanlar\": [{\"satir\": 1, \"ad\": \"ÖĞRENCİ NO\", \"baslik\": \"No\", \"renk\": \"kırmızı\"}]}"
            << "alanlar[1]: \"renk\" yok sayıldı (bu sürümde böyle bir anahtar yok)";
        QTest::newRow("dosyanın bilinmeyen anahtarı")
            << bas + "\"sinav\": {\"ders\": \"Türkçe\"}, \"metinler\": [" + iyiMetin + "]}"
            << "\"sinav\" yok sayıldı (bu sürümde böyle bir anahtar yok)";
        QTest::newRow("aralık dışı punto")
            << bas + "\"metinler\": [{\"hucreler\": [0, 0, 9, 1], \"metin\": \"a\", \"punto\": 900}]}"
            << "metinler[1]: \"punto\" yok sayıldı";
        QTest::newRow("nesne olmayan resim")
            << bas + "\"resimler\": [5], \"metinler\": [" + iyiMetin + "]}"
            << "resimler[1] yok sayıldı (bir nesne değil)";
        QTest::newRow("formda olmayan satır")
            << bas + "\"alanlar\": [{\"satir\": 9, \"ad\": \"YOK\", \"baslik\": \"b\"}, " + iyiAlan + "]}"
            << "formda 9. satır yok";
        // Written for other form bytes: a field whose name is gone.
        QTest::newRow("eski, adı kaybolan alan")
            << QByteArray("{\"surum\": 1, \"fmtSha256\": \"00\", \"alanlar\": [" + iyiAlan
                          + ", {\"satir\": 2, \"ad\": \"NUMARA\", \"baslik\": \"No\"}]}")
            << "\"NUMARA\" alanının notları yok sayıldı";
    }

    void kismenOkunanSaklanir()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, adi);
        QTemporaryDir dizin;
        const QString fmt = dizin.filePath(QStringLiteral("SINAV.FMT"));
        const QString yedek = notDosyasiYedegi(fmt);
        fmtDosyasiYaz(fmt, Form);
        json.replace("@SHA@", sha(baytlar(fmt)).toLatin1());
        yaz(notDosyasiAdi(fmt), json);

        const NotOkumasi okuma = formunNotlariniOku(fmt, Form);
        QVERIFY(!okuma.tumuYokSayildi);
        QVERIFY(okuma.eksikOkundu);
        const QString mesaj = okuma.mesaj();
        QVERIFY2(mesaj.contains(adi), qPrintable(mesaj));
        QVERIFY2(mesaj.contains(QStringLiteral("\"SINAV.vmnot.bak\"")), qPrintable(mesaj));

        // The user goes on with what was read and adds a text.
        SayfaNotlari notlar = okuma.notlar;
        notlar.metinler << MetinBlogu{QRect(0, 55, 6, 1), QStringLiteral("Yeni")};
        formuNotlariylaYaz(fmt, Form, notlar);
        QCOMPARE(baytlar(yedek), json);

        const NotOkumasi yeniden = formunNotlariniOku(fmt, Form);
        QCOMPARE(yeniden.mesaj(), QString());
        QVERIFY(yeniden.notlar == notlar);

        formuNotlariylaYaz(fmt, Form, notlar);
        QCOMPARE(baytlar(yedek), json);
        QCOMPARE(QDir(dizin.path()).entryList(QDir::Files),
                 (QStringList{"SINAV.FMT", "SINAV.vmnot", "SINAV.vmnot.bak"}));
    }

    // A save that drops nothing of the notes file writes no backup: a field
    // the user deleted or renamed since is the user's change, not a loss of
    // the file's; a notes file written for other form bytes whose notes all
    // found their fields lost nothing either.
    void yedeksizKayit_data()
    {
        QTest::addColumn<QString>("islem");
        QTest::newRow("alan silindi") << "sil";
        QTest::newRow("alanın adı değişti") << "ad";
        QTest::newRow("eski, her not yerinde") << "eski";
    }

    void yedeksizKayit()
    {
        QFETCH(QString, islem);
        QTemporaryDir dizin;
        const QString fmt = dizin.filePath(QStringLiteral("SINAV.FMT"));
        formuNotlariylaYaz(fmt, Form, ornekNotlar(dizin.path()));
        QStringList form = Form;
        NotOkumasi okuma;
        if (islem == QStringLiteral("eski")) {
            // Another program changed the header: other bytes, the same fields.
            form[0] = QStringLiteral("60=48=3=T=DENEME");
            fmtDosyasiYaz(fmt, form);
            okuma = formunNotlariniOku(fmt, form);
            QVERIFY(okuma.eski);
            QVERIFY(!okuma.eksikOkundu);
            QVERIFY2(!okuma.mesaj().contains(QStringLiteral(".bak")), qPrintable(okuma.mesaj()));
        } else {
            okuma = formunNotlariniOku(fmt, form);
            QCOMPARE(okuma.mesaj(), QString());
            if (islem == QStringLiteral("sil")) {
                form.removeAt(3);
                notlariSatirSilindi(okuma.notlar, 3);
            } else {
                form[3] = QStringLiteral("02=03=45=45=H=D=AB=X=[SINIF]");
            }
        }
        formuNotlariylaYaz(fmt, form, okuma.notlar);
        QCOMPARE(QDir(dizin.path()).entryList(QDir::Files), (QStringList{"SINAV.FMT", "SINAV.vmnot"}));
        const NotOkumasi yeniden = formunNotlariniOku(fmt, form);
        QCOMPARE(yeniden.mesaj(), QString());
        QVERIFY(yeniden.notlar == okuma.notlar);
    }

    // A save cut short by a full disk never leaves a pair that disagrees
    // unnoticed: the form fails first and both files stay as they were; the
    // form written but the notes file cut off leaves the old notes file, which
    // names the old form bytes and so reads as left over.
    void doluDisk_data()
    {
        QTest::addColumn<int>("sinir");
        QTest::addColumn<bool>("fmtYazildi");
        QTest::newRow("form yazılamadı") << 40 << false;
        QTest::newRow("not dosyası yazılamadı") << 300 << true;
    }

    void doluDisk()
    {
        QFETCH(int, sinir);
        QFETCH(bool, fmtYazildi);
        QTemporaryDir dizin;
        const QString fmt = dizin.filePath(QStringLiteral("SINAV.FMT"));
        SayfaNotlari eskiNotlar;
        eskiNotlar.metinler << MetinBlogu{QRect(0, 0, 4, 1), QStringLiteral("eski")};
        const QStringList eskiForm{QStringLiteral("60=48=3=T=ESKİ"), Form[3]};
        formuNotlariylaYaz(fmt, eskiForm, eskiNotlar);
        const QByteArray eskiFmt = baytlar(fmt);
        const QByteArray eskiJson = baytlar(notDosyasiAdi(fmt));
        // The new form fits under the larger bound, its notes do not.
        QVERIFY(fmtMetniniKodla(Form).size() < 300);

        QString mesaj;
        {
            DosyaBoyutuSiniri s{rlim_t(sinir)};
            QVERIFY(s.tamam());
            try {
                formuNotlariylaYaz(fmt, Form, ornekNotlar(dizin.path()));
            } catch (const FmtError &e) {
                mesaj = e.mesaj();
            }
        }
        QVERIFY2(mesaj.contains(QStringLiteral("dosya kaydedilmedi")), qPrintable(mesaj));
        QVERIFY2(mesaj.contains(fmtYazildi ? notDosyasiAdi(fmt) : fmt), qPrintable(mesaj));
        // No temporary is left behind, no cut-off file replaced a whole one.
        QCOMPARE(QDir(dizin.path()).entryList(QDir::Files), (QStringList{"SINAV.FMT", "SINAV.vmnot"}));
        QCOMPARE(baytlar(notDosyasiAdi(fmt)), eskiJson);
        const NotOkumasi okuma = formunNotlariniOku(fmt, fmtDosyasiOku(fmt));
        if (fmtYazildi) {
            QCOMPARE(fmtDosyasiOku(fmt), Form);
            QVERIFY(okuma.eski);
            QVERIFY(okuma.mesaj().contains(QStringLiteral("başka bir hâli için yazılmış")));
        } else {
            QCOMPARE(baytlar(fmt), eskiFmt);
            QVERIFY(!okuma.eski);
            QVERIFY(okuma.notlar == eskiNotlar);
        }
    }

    // A picture outside the form's folder is copied into it on save and the
    // notes file names the copy relatively; a name a different file holds
    // gets a free one, a file of the same bytes is named as it is. One that
    // cannot be copied keeps its full path, is named, and the save is done.
    void resimYaninaKopyalanir_data()
    {
        QTest::addColumn<QString>("ad");                 // the picture's name outside the folder
        QTest::addColumn<QByteArray>("icerik");          // "<yok>", "<klasör>", "<büyük>" or its bytes
        QTest::addColumn<QByteArray>("oradaki");         // a file of that name in the folder already
        QTest::addColumn<QString>("beklenen");           // as the notes file names it; "" its full path
        QTest::addColumn<QString>("sorun");              // what the result says; "" nothing
        const QByteArray logo = png("okul");
        QTest::newRow("kopyalanır") << "logo.png" << logo << QByteArray() << "logo.png" << "";
        QTest::newRow("adı başka dosyada") << "logo.png" << logo << png("başka") << "logo-2.png" << "";
        QTest::newRow("aynısı orada") << "logo.png" << logo << logo << "logo.png" << "";
        QTest::newRow("uzantısız ad çakışır") << "logo" << logo << QByteArray("x") << "logo-2" << "";
        QTest::newRow("formun adında") << "SINAV.FMT" << logo << QByteArray() << "SINAV-2.FMT" << "";
        QTest::newRow("SVG") << "amblem.svg" << QByteArray("<?xml version=\"1.0\"?>\n<svg/>") << QByteArray()
                             << "amblem.svg" << "";
        QTest::newRow("yok") << "logo.png" << QByteArray("<yok>") << QByteArray() << "" << "dosya yok";
        QTest::newRow("klasör") << "logo.png" << QByteArray("<klasör>") << QByteArray() << ""
                                << "bir klasör, resim dosyası değil";
        QTest::newRow("çok büyük") << "logo.png" << QByteArray("<büyük>") << QByteArray() << ""
                                   << "dosya çok büyük";
        QTest::newRow("resim değil") << "id_rsa.png" << QByteArray("-----BEGIN OPENSSH PRIVATE KEY-----")
                                     << QByteArray() << "" << "bir resim değil";
    }

    void resimYaninaKopyalanir()
    {
        QFETCH(QString, ad);
        QFETCH(QByteArray, icerik);
        QFETCH(QByteArray, oradaki);
        QFETCH(QString, beklenen);
        QFETCH(QString, sorun);
        QTemporaryDir form;
        QTemporaryDir dis;
        const QString fmt = form.filePath(QStringLiteral("SINAV.FMT"));
        const QString kaynak = dis.filePath(ad);
        if (icerik == "<klasör>")
            QVERIFY(QDir(dis.path()).mkdir(ad));
        else if (icerik == "<büyük>") {
            QFile f(kaynak);
            QVERIFY(f.open(QIODevice::WriteOnly));
            QVERIFY(f.resize(NotResmiEnBuyukBayt + 1));
        } else if (icerik != "<yok>")
            yaz(kaynak, icerik);
        if (!oradaki.isEmpty())
            yaz(form.filePath(ad), oradaki);
        SayfaNotlari notlar;
        // Two blocks of one logo share one copy.
        notlar.resimler << ResimBlogu{QRect(0, 0, 6, 4), kaynak} << ResimBlogu{QRect(40, 0, 6, 4), kaynak};
        notlar.resimler << ResimBlogu{QRect(20, 0, 6, 4), form.filePath(QStringLiteral("içeride.png"))};

        const NotluKayit kayit = formuNotlariylaYaz(fmt, Form, notlar);
        QCOMPARE(baytlar(fmt), fmtMetniniKodla(Form));
        const QString yazilan = beklenen.isEmpty() ? kaynak : beklenen;
        QCOMPARE(dosyadakiResimler(fmt), (QStringList{yazilan, yazilan, QStringLiteral("içeride.png")}));
        const QString kopya = beklenen.isEmpty() ? kaynak : form.filePath(beklenen);
        QCOMPARE(kayit.notlar.resimler.value(0).dosya, kopya);
        QCOMPARE(kayit.notlar.resimler.value(1).dosya, kopya);
        if (sorun.isEmpty()) {
            QCOMPARE(kayit.mesaj(), QString());
            QCOMPARE(baytlar(kopya), icerik);
        } else {
            QCOMPARE(kayit.resimSorunlari.size(), 1);
            QVERIFY2(kayit.mesaj().contains(QDir::toNativeSeparators(kaynak)) && kayit.mesaj().contains(sorun),
                     qPrintable(kayit.mesaj()));
        }
        // Nothing else was written into the folder, and what lay there is
        // untouched.
        QStringList dosyalar{QStringLiteral("SINAV.FMT"), QStringLiteral("SINAV.vmnot")};
        if (!oradaki.isEmpty()) {
            dosyalar << ad;
            QCOMPARE(baytlar(form.filePath(ad)), oradaki);
        }
        if (!beklenen.isEmpty())
            dosyalar << beklenen;
        dosyalar.removeDuplicates();
        dosyalar.sort();
        QCOMPARE(QDir(form.path()).entryList(QDir::Files, QDir::Name), dosyalar);
        // Read back: the picture is the copy.
        QCOMPARE(formunNotlariniOku(fmt, Form).notlar.resimler, kayit.notlar.resimler);
    }

    // The folder copied to another computer (another place, the original
    // logo gone) still finds its logo; saved there to yet another folder
    // ("Farklı Kaydet"), the new place gets what it needs.
    void klasorTasinir()
    {
        QTemporaryDir dis;
        const QString logo = dis.filePath(QStringLiteral("logo.png"));
        yaz(logo, png("okul"));
        QTemporaryDir ilk;
        SayfaNotlari notlar;
        notlar.resimler << ResimBlogu{QRect(0, 0, 6, 4), logo};
        formuNotlariylaYaz(ilk.filePath(QStringLiteral("SINAV.FMT")), Form, notlar);
        QVERIFY(QFile::remove(logo));

        QTemporaryDir baska;
        for (const QString &ad : QDir(ilk.path()).entryList(QDir::Files))
            QVERIFY(QFile::copy(ilk.filePath(ad), baska.filePath(ad)));
        const QString tasinan = baska.filePath(QStringLiteral("SINAV.FMT"));
        const NotOkumasi okuma = formunNotlariniOku(tasinan, Form);
        QCOMPARE(okuma.mesaj(), QString());
        QCOMPARE(okuma.notlar.resimler.value(0).dosya, baska.filePath(QStringLiteral("logo.png")));
        QCOMPARE(baytlar(okuma.notlar.resimler.value(0).dosya), png("okul"));

        QTemporaryDir yeni;
        QVERIFY(QDir(yeni.path()).mkdir(QStringLiteral("alt")));
        const QString yeniFmt = yeni.filePath(QStringLiteral("alt/DENEME.FMT"));
        const NotluKayit kayit = formuNotlariylaYaz(yeniFmt, Form, okuma.notlar);
        QCOMPARE(kayit.mesaj(), QString());
        QCOMPARE(dosyadakiResimler(yeniFmt), QStringList{"logo.png"});
        QCOMPARE(baytlar(yeni.filePath(QStringLiteral("alt/logo.png"))), png("okul"));
        // The place it came from is as it was.
        QCOMPARE(dosyadakiResimler(tasinan), QStringList{"logo.png"});
    }

    // The notes follow their lines when rows are removed or moved.
    void kaydirma_data()
    {
        QTest::addColumn<QString>("islem");
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<QList<int>>("beklenen");   // the new line of the notes of lines 1..5
        QTest::newRow("ilk satır silindi") << "sil" << 1 << 0 << QList<int>{0, 1, 2, 3, 4};
        QTest::newRow("ortadaki silindi") << "sil" << 3 << 0 << QList<int>{1, 2, 0, 3, 4};
        QTest::newRow("son silindi") << "sil" << 5 << 0 << QList<int>{1, 2, 3, 4, 0};
        QTest::newRow("aşağı taşındı") << "tasi" << 2 << 4 << QList<int>{1, 4, 2, 3, 5};
        QTest::newRow("yukarı taşındı") << "tasi" << 5 << 1 << QList<int>{2, 3, 4, 5, 1};
        QTest::newRow("yerinde") << "tasi" << 3 << 3 << QList<int>{1, 2, 3, 4, 5};
    }

    void kaydirma()
    {
        QFETCH(QString, islem);
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(QList<int>, beklenen);
        SayfaNotlari n;
        for (int i = 1; i <= 5; ++i) {
            AlanNotu x;
            x.ilkSoru = i * 10;
            n.alanlar.insert(i, x);
        }
        if (islem == QStringLiteral("sil"))
            notlariSatirSilindi(n, a);
        else
            notlariSatirTasindi(n, a, b);
        QMap<int, int> yeri;
        for (int i = 0; i < 5; ++i)
            if (beklenen[i] > 0)
                yeri.insert(beklenen[i], (i + 1) * 10);
        QCOMPARE(n.alanlar.keys(), yeri.keys());
        for (auto i = yeri.cbegin(); i != yeri.cend(); ++i)
            QCOMPARE(n.alan(i.key()).ilkSoru, i.value());
    }
};

QTEST_GUILESS_MAIN(TestNotDosyasi)
#include "test_notdosyasi.moc"
