#include "document/Denetim.h"

#include <QtTest>

namespace {

// Gives a kind the name of its enumerator, so that expectations can be written as
// "3:OrtakKabarcik". The switch has no default label, which lets a compiler that checks enum
// switches warn about a kind without a case; at run time such a kind becomes "?" and matches no
// expectation.
QString turAdi(SorunTuru t)
{
    switch (t) {
    case SorunTuru::OrtakKabarcik: return QStringLiteral("OrtakKabarcik");
    case SorunTuru::SatirTasmasi: return QStringLiteral("SatirTasmasi");
    case SorunTuru::SutunTasmasi: return QStringLiteral("SutunTasmasi");
    case SorunTuru::KarakterSayisi: return QStringLiteral("KarakterSayisi");
    case SorunTuru::BozucuKarakter: return QStringLiteral("BozucuKarakter");
    case SorunTuru::BosAd: return QStringLiteral("BosAd");
    case SorunTuru::TekrarlananAd: return QStringLiteral("TekrarlananAd");
    case SorunTuru::KodlanamazKarakter: return QStringLiteral("KodlanamazKarakter");
    case SorunTuru::BaslikSayisi: return QStringLiteral("BaslikSayisi");
    case SorunTuru::SatirBicimi: return QStringLiteral("SatirBicimi");
    case SorunTuru::KayittaDegisir: return QStringLiteral("KayittaDegisir");
    }
    return QStringLiteral("?");
}

const QString Baslik = QStringLiteral("60=48=3=T=SINAV");

} // namespace

// Qt Test finds the private slots through the meta-object and runs them in the order they are
// declared. A slot whose name ends in _data is not a test itself but supplies the rows for the
// slot it is named after.
class TestDenetim : public QObject
{
    Q_OBJECT

private slots:
    // One small form per kind of problem: the problems found ("line:kind",
    // in line order) and words their texts must carry, so that a user can
    // tell which field is meant.
    void sorunlar_data()
    {
        // The names and types of these columns must match the QFETCH calls in sorunlar(), which
        // look them up by name at run time.
        QTest::addColumn<QStringList>("satirlar");
        QTest::addColumn<QStringList>("beklenen");
        QTest::addColumn<QStringList>("metinde");

        // Guards against false alarms at the limits. Columns 3–10 and 11 touch without sharing a
        // bubble, the last field sits on row 60 exactly, and the header may have an empty title.
        // The [AD] field gives its ranges backwards (16=15, 48=01) and has 29 + 10 + 9 = 48
        // characters for 48 columns; its two rows do not count, as it is laid horizontally.
        QTest::newRow("temiz form") << QStringList{
            QStringLiteral("60=48=4=T="),  // the new form's header, as the design window holds it
            QStringLiteral("05=14=03=10=H=D=0123456789=X=[ÖĞRENCİ NO]~11"),
            QStringLiteral("05=14=11=11=H=D=0123456789=X=[KİTAPÇIK]~"),  // the next column: touching only
            QStringLiteral("16=15=48=01=H=Y=ABCÇDEFGĞHIİJKLMNOÖPRSŞTUÜVYZ" "0123456789ABCDEFGHI=X=[AD]"),
            QStringLiteral("60=60=01=01=H=D=A=X=[SON]"),
        } << QStringList{} << QStringList{};

        // KOD is written 19=10, which means rows 10–19. Against NUMARA on rows 5–14 and columns
        // 3–10, its columns 5–12 leave rows 10–14 and columns 5–10 in common. The clash is
        // reported once, at the later of the two lines.
        QTest::newRow("ortak kabarcık") << QStringList{
            Baslik,
            QStringLiteral("05=14=03=10=H=D=0123456789=X=[NUMARA]"),
            QStringLiteral("19=10=05=12=H=D=0123456789=X=[KOD]"),
        } << QStringList{"3:OrtakKabarcik"}
          << QStringList{"\"KOD\" alanı", "2. satırdaki \"NUMARA\" alanıyla", "satır 10–14", "sütun 5–10"};

        // The header allows 30 rows, so 25–34 runs past the end, while row 0 and rows -2–2 start
        // before row 1. Each field has as many characters as rows (-2 to 2 is five, for ABCDE),
        // which keeps the character count check quiet.
        QTest::newRow("TM satırlarının dışında") << QStringList{
            QStringLiteral("30=48=3=D=S"),
            QStringLiteral("25=34=01=01=H=D=0123456789=X=[UZUN]"),
            QStringLiteral("00=00=02=02=H=D=0=X=[SIFIR]"),
            QStringLiteral("-2=02=03=03=H=D=ABCDE=X=[EKSİ]"),
        } << QStringList{"2:SatirTasmasi", "3:SatirTasmasi", "4:SatirTasmasi"}
          << QStringList{"\"UZUN\" alanı formun 30 TM satırının", "25–34", "\"SIFIR\"", "\"EKSİ\"", "-2–2"};

        // There are two limits: columns 45–49 leave the form's 48 but stay on the page, while
        // 47–51 leave the page's 50 as well. The second field is reported once, with the page's
        // limit and not the form's.
        QTest::newRow("sütunların dışında") << QStringList{
            Baslik,
            QStringLiteral("01=01=45=49=H=Y=ABCDE=X=[FORMDAN TAŞAN]"),
            QStringLiteral("02=02=47=51=H=Y=ABCDE=X=[SAYFADAN TAŞAN]"),
        } << QStringList{"2:SutunTasmasi", "3:SutunTasmasi"}
          << QStringList{"\"FORMDAN TAŞAN\" alanı formun 48 sütununun", "\"SAYFADAN TAŞAN\" alanı sayfanın 50 sütununun"};

        // A D field needs one character per row and a Y field one per column. Rows 5–13 make 9
        // against 10 characters, and columns 20=16 make 5 against 4. YATAY UYGUN covers 30 rows
        // but fits, since only its 5 columns count.
        QTest::newRow("karakter sayısı") << QStringList{
            Baslik,
            QStringLiteral("05=13=03=10=H=D=0123456789=X=[DİKEY]"),
            QStringLiteral("01=30=11=15=H=Y=ABCDE=X=[YATAY UYGUN]"),
            QStringLiteral("01=30=20=16=H=Y=ABCD=X=[YATAY EKSİK]"),
        } << QStringList{"2:KarakterSayisi", "4:KarakterSayisi"}
          << QStringList{"\"DİKEY\" alanı DİKEY dizilimli ve 9 satırlık ama verisi 10 karakter",
                         "\"YATAY EKSİK\" alanı YATAY dizilimli ve 5 sütunluk ama verisi 4 karakter"};

        QTest::newRow("satırı bozan karakterler") << QStringList{
            Baslik,
            QStringLiteral("01=01=01=04=H=Y=ABCD=X=[A=XB]"),
            QStringLiteral("02=02=01=04=H=Y=ABCX=X=[SONU X]"),
            QStringLiteral("03=03=01=04=H=Y=A~B]=X=[YOK~]"),
        } << QStringList{"2:BozucuKarakter", "3:BozucuKarakter", "4:BozucuKarakter", "4:BozucuKarakter",
                         "4:KayittaDegisir"}
          << QStringList{"\"A=XB\" alanının adında FMT satırını bozan \"=X\"", "\"SONU X\" alanının verisi \"X\" ile bitiyor",
                         "bozan \"]\", \"~\"", "\"YOK~\" alanının adında FMT satırını bozan \"~\""};

        // The duplicate is reported at the second use of the name and points back to the first.
        // The fields lie on different rows, so no clash mixes in.
        QTest::newRow("boş ve tekrarlanan ad") << QStringList{
            Baslik,
            QStringLiteral("01=01=01=02=H=Y=AB=X=[AD]"),
            QStringLiteral("02=02=01=02=H=Y=AB=X=[]"),
            QStringLiteral("03=03=01=02=H=Y=AB=X=[AD]"),
        } << QStringList{"3:BosAd", "4:TekrarlananAd"}
          << QStringList{"3. satırdaki alanın adı yok", "\"AD\" adı 2. satırdaki alanda da var"};

        // Turkish letters exist in Windows-1254, but the check mark and the Chinese characters do
        // not. The characters of one line are gathered in a single problem, each quoted
        // separately.
        QTest::newRow("Windows-1254 dışı karakter") << QStringList{
            QStringLiteral("60=48=3=T=SINAV ✓"),
            QStringLiteral("01=01=01=02=H=Y=AB=X=[中文]"),
        } << QStringList{"1:KodlanamazKarakter", "2:KodlanamazKarakter"}
          << QStringList{"Başlıkta", "\"✓\"", "\"中文\" alanının satırında", "\"中\", \"文\""};

        // A line with a problem of every check lists them in one order: its
        // own, its clashes, its name, its characters, what a save changes.
        QTest::newRow("bir satırda her denetim") << QStringList{
            QStringLiteral("60=48=3=T=SINAV ✓"),
            QStringLiteral("01=01=01=02=H=Y=AB=X=[AD]"),
            QStringLiteral("01=01=01=02=H=Y=A✓C=X=[AD]~11x"),
        } << QStringList{"1:KodlanamazKarakter", "3:KarakterSayisi", "3:OrtakKabarcik", "3:TekrarlananAd",
                         "3:KodlanamazKarakter", "3:KayittaDegisir"}
          << QStringList{"\"AD\" alanının satırında", "\"✓\"", "~11x"};

        // The header is read by fixed positions, so numbers that are too long shift everything.
        // From "9999=9999=3=T=X" the first two characters give "99", the fourth and fifth give
        // "9=", and the title starts at the eleventh, "3=T=X". That is how the expected
        // "99=9==3=D=3=T=X" comes about.
        QTest::newRow("başlık sayıları sığmıyor") << QStringList{
            QStringLiteral("9999=9999=3=T=X"),
        } << QStringList{"1:BaslikSayisi", "1:BaslikSayisi", "1:KayittaDegisir"}
          << QStringList{"TM sayısı \"9999\"", "sütun sayısı \"9999\"",
                         "\"9999=9999=3=T=X\" yerine \"99=9==3=D=3=T=X\" yazılır"};

        // Both numbers have two digits but exceed the limits of 70 rows and 50 columns. They keep
        // their positions in the line, so no change on saving is expected, unlike in the row
        // above.
        QTest::newRow("başlık sayfanın dışında") << QStringList{
            QStringLiteral("80=60=3=D=X"),
        } << QStringList{"1:BaslikSayisi", "1:BaslikSayisi"}
          << QStringList{"TM sayısı \"80\"", "sütun sayısı \"60\""};

        // An empty line is both unreadable as a field and the point where opening the file fails.
        // The field after it is still checked and adds no problem.
        QTest::newRow("kayıtta kaybolan satırlar") << QStringList{
            Baslik,
            QString(),
            QStringLiteral("05=14=03=10=H=D=0123456789=X=[NUMARA]"),
        } << QStringList{"2:SatirBicimi", "2:KayittaDegisir"}
          << QStringList{"satır boş", "bu satırda hata verilir ve uzunluğu hesaplanamaz"};

        // One digit too many shifts the fixed positions: the start row is read as "12" and the end
        // row as "=1", which is the piece quoted in the error. The name is still found and used in
        // the text.
        QTest::newRow("konumu kayan alan satırı") << QStringList{
            Baslik,
            QStringLiteral("123=14=03=10=H=D=0123456789=X=[NUMARA]"),
        } << QStringList{"2:SatirBicimi", "2:KayittaDegisir"}
          << QStringList{"\"NUMARA\" alanı FMT biçiminde okunamıyor: başlangıç satırı \"123\"",
                         "\"NUMARA\" alanı açılırken okunamıyor ('=1' is not a valid integer value)"};
    }

    // Compares kinds and line numbers exactly and in order, but the texts only by the pieces they
    // must contain.
    void sorunlar()
    {
        QFETCH(QStringList, satirlar);
        QFETCH(QStringList, beklenen);
        QFETCH(QStringList, metinde);

        const QList<Sorun> sorunlar = formuDenetle(satirlar);
        QStringList bulunan;
        QString metinler;
        for (const Sorun &s : sorunlar) {
            bulunan << QStringLiteral("%1:%2").arg(s.satir).arg(turAdi(s.tur));
            // The line break keeps a searched piece from matching across the end of one text and
            // the start of the next.
            metinler += s.metin() + u'\n';
            QVERIFY2(!s.metin().isEmpty(), qPrintable(bulunan.last()));
        }
        // QVERIFY2 instead of QCOMPARE, so that a failure prints the full texts of the problems
        // found.
        QVERIFY2(bulunan == beklenen, qPrintable(metinler));
        for (const QString &parca : metinde)
            QVERIFY2(metinler.contains(parca), qPrintable(parca + QStringLiteral("\n---\n") + metinler));
    }

    // The texts are made when asked for, from what each problem keeps: for
    // every kind they read word for word as "check" has always printed them
    // (these were taken from its output before the texts were made on demand).
    void metinlerAyni_data()
    {
        QTest::addColumn<QStringList>("satirlar");
        QTest::addColumn<QStringList>("beklenen");

        // The field is still checked although the column count is invalid, and it adds no problem
        // of its own.
        QTest::newRow("başlık") << QStringList{"60=99=3=T=S", "05=05=05=05=H=D=A=X=[A]"}
                                << QStringList{"1: Başlıktaki sütun sayısı \"99\" geçerli değil: 01 ile 50 arasında iki "
                                               "basamaklı bir sayı olmalı"};
        QTest::newRow("biçim") << QStringList{"7x=48=3=T=S", "05=1=03=10=H=D=0123=X=[A]",
                                              "05=14=03=10=H=Q=0123456789=X=[B]", "05=14=03=10=H=D=0123456789", "",
                                              "06=06=06=06=H=D=€=X=[EURO€]"}
                               << QStringList{
                                      "1: Başlıktaki TM sayısı \"7x\" geçerli değil: 01 ile 70 arasında iki basamaklı bir sayı olmalı",
                                      "2: \"A\" alanı FMT biçiminde okunamıyor: bitiş satırı \"1\" iki basamaklı bir sayı değil",
                                      "2: \"A\" alanı açılırken okunamıyor ('1=' is not a valid integer value): dosya açıldığında bu "
                                      "satırda hata verilir ve uzunluğu hesaplanamaz",
                                      "3: \"B\" alanı FMT biçiminde okunamıyor: dizilim harfi \"Q\" (D ya da Y olmalı)",
                                      "4: Bu alan satırı FMT biçiminde okunamıyor: veriyi addan ayıran \"=X=[\" ve adı kapatan \"]\" yok",
                                      "4: Adı olmayan alan DİKEY dizilimli ve 10 satırlık ama verisi 0 karakter",
                                      "4: Adı olmayan alan, 3. satırdaki \"B\" alanıyla aynı kabarcıkları kullanıyor (ortak "
                                      "kabarcıklar: satır 5–14, sütun 3–10)",
                                      "5: Bu alan satırı FMT biçiminde okunamıyor: satır boş",
                                      "6: \"EURO€\" alanı, 3. satırdaki \"B\" alanıyla aynı kabarcıkları kullanıyor (ortak "
                                      "kabarcıklar: satır 6, sütun 6)"};
        // A "=" in the data and one in the name are two problems with different texts. "A=B" also
        // counts as 3 characters on 2 columns.
        QTest::newRow("karakterler ve adlar")
            << QStringList{"60=48=3=T=SINAV", "05=13=03=10=H=D=0123456789=X=[DİKEY]", "01=30=20=16=H=Y=ABCD=X=[YATAY EKSİK]",
                           "40=40=30=31=H=Y=A=B=X=[BOZUK=AD]", "41=41=30=31=H=Y=AX=X=[]", "42=42=30=30=H=Y=A=X=[ÇİFT]",
                           "43=43=30=30=H=Y=B=X=[ÇİFT]"}
            << QStringList{
                   "2: \"DİKEY\" alanı DİKEY dizilimli ve 9 satırlık ama verisi 10 karakter",
                   "3: \"YATAY EKSİK\" alanı YATAY dizilimli ve 5 sütunluk ama verisi 4 karakter",
                   "4: \"BOZUK=AD\" alanı YATAY dizilimli ve 2 sütunluk ama verisi 3 karakter",
                   "4: \"BOZUK=AD\" alanının verisinde FMT satırını bozan \"=\" var; satır geri okunurken veri ile ad yanlış ayrılır",
                   "4: \"BOZUK=AD\" alanının adında FMT satırını bozan \"=\" var; satır geri okunurken ad yanlış ayrılır",
                   "5: Adı olmayan alanın verisi \"X\" ile bitiyor; satır geri okunurken veri ile ad yanlış ayrılır",
                   "5: 5. satırdaki alanın adı yok",
                   "7: \"ÇİFT\" adı 6. satırdaki alanda da var; okunan sonuçta iki alan aynı adı taşır"};
        // The common area is the whole overlap of two fields, even where an earlier field owns
        // part of it: on row 10 KOD is reported with columns 5–12, though NUMARA had 5–10 first. A
        // missing name comes before the clashes, whereas a repeated name comes after them.
        QTest::newRow("ortak kabarcıklar")
            << QStringList{"60=48=3=T=SINAV", "05=14=03=10=H=D=0123456789=X=[NUMARA]", "19=10=05=12=H=D=0123456789=X=[KOD]",
                           "10=10=01=20=H=Y=ABCDEFGHIJKLMNOPQRST=X=[]"}
            << QStringList{"3: \"KOD\" alanı, 2. satırdaki \"NUMARA\" alanıyla aynı kabarcıkları kullanıyor (ortak kabarcıklar: "
                           "satır 10–14, sütun 5–10)",
                           "4: 4. satırdaki alanın adı yok",
                           "4: Adı olmayan alan, 2. satırdaki \"NUMARA\" alanıyla aynı kabarcıkları kullanıyor (ortak "
                           "kabarcıklar: satır 10, sütun 3–10)",
                           "4: Adı olmayan alan, 3. satırdaki \"KOD\" alanıyla aynı kabarcıkları kullanıyor (ortak "
                           "kabarcıklar: satır 10, sütun 5–12)"};
        // Fields laid again on bubbles earlier fields took: each clashes with
        // the bubbles' first owners, never with a field that only shared them.
        // The last one lies where a field took some bubbles of its own.
        QTest::newRow("aynı yere yeniden")
            << QStringList{"60=48=3=T=SINAV", "01=01=01=05=H=Y=ABCDE=X=[A]", "01=01=03=07=H=Y=ABCDE=X=[B]",
                           "01=01=01=07=H=Y=ABCDEFG=X=[C]", "01=01=01=07=H=Y=ABCDEFG=X=[C]",
                           "01=02=01=07=H=Y=ABCDEFG=X=[C]", "01=01=03=07=H=Y=ABCDE=X=[D]"}
            << QStringList{"3: \"B\" alanı, 2. satırdaki \"A\" alanıyla aynı kabarcıkları kullanıyor (ortak kabarcıklar: "
                           "satır 1, sütun 3–5)",
                           "4: \"C\" alanı, 2. satırdaki \"A\" alanıyla aynı kabarcıkları kullanıyor (ortak kabarcıklar: "
                           "satır 1, sütun 1–5)",
                           "4: \"C\" alanı, 3. satırdaki \"B\" alanıyla aynı kabarcıkları kullanıyor (ortak kabarcıklar: "
                           "satır 1, sütun 3–7)",
                           "5: \"C\" alanı, 2. satırdaki \"A\" alanıyla aynı kabarcıkları kullanıyor (ortak kabarcıklar: "
                           "satır 1, sütun 1–5)",
                           "5: \"C\" alanı, 3. satırdaki \"B\" alanıyla aynı kabarcıkları kullanıyor (ortak kabarcıklar: "
                           "satır 1, sütun 3–7)",
                           "5: \"C\" adı 4. satırdaki alanda da var; okunan sonuçta iki alan aynı adı taşır",
                           "6: \"C\" alanı, 2. satırdaki \"A\" alanıyla aynı kabarcıkları kullanıyor (ortak kabarcıklar: "
                           "satır 1, sütun 1–5)",
                           "6: \"C\" alanı, 3. satırdaki \"B\" alanıyla aynı kabarcıkları kullanıyor (ortak kabarcıklar: "
                           "satır 1, sütun 3–7)",
                           "6: \"C\" adı 4. satırdaki alanda da var; okunan sonuçta iki alan aynı adı taşır",
                           "7: \"D\" alanı, 2. satırdaki \"A\" alanıyla aynı kabarcıkları kullanıyor (ortak kabarcıklar: "
                           "satır 1, sütun 3–5)",
                           "7: \"D\" alanı, 3. satırdaki \"B\" alanıyla aynı kabarcıkları kullanıyor (ortak kabarcıklar: "
                           "satır 1, sütun 3–7)"};
        // What a save changes is said only of a file that opens whole: a line
        // the table cannot take loses it and every line after it.
        QTest::newRow("kayıtta değişen")
            << QStringList{"60=48=3=T=A", "01=01=01=01=H=D=0=X=[D]~11x", "02=02=01=01=H=Y=0=X=[E]"}
            << QStringList{"2: \"D\" alanı kaydedildiğinde değişir: \"01=01=01=01=H=D=0=X=[D]~11x\" yerine "
                           "\"01=01=01=01=H=D=0=X=[D]\" yazılır"};
        QTest::newRow("kayıtta değişen, sonra okunamayan")
            << QStringList{"60=48=3=T=A", "01=01=01=01=H=D=0=X=[D]~11x", "02=02=01=01=H=Y=0=X=[E]",
                           "05=x=03=10=H=D=0123=X=[SONRA]"}
            << QStringList{"4: \"SONRA\" alanı FMT biçiminde okunamıyor: bitiş satırı \"x\" iki basamaklı bir sayı değil",
                           "4: \"SONRA\" alanı açılırken okunamıyor ('x=' is not a valid integer value): dosya açıldığında "
                           "bu satırda hata verilir ve uzunluğu hesaplanamaz"};
        // A field on a single row is printed as one number, "0", and a longer one as a range with
        // its lower number first.
        QTest::newRow("taşanlar")
            << QStringList{"30=48=3=D=S", "25=34=01=01=H=D=0123456789=X=[UZUN]", "00=00=02=02=H=D=0=X=[SIFIR]",
                           "-2=02=03=03=H=D=ABCDE=X=[EKSİ]", "01=01=45=49=H=Y=ABCDE=X=[FORMDAN TAŞAN]",
                           "02=02=47=51=H=Y=ABCDE=X=[SAYFADAN TAŞAN]"}
            << QStringList{"2: \"UZUN\" alanı formun 30 TM satırının dışına taşıyor (alanın satırları: 25–34)",
                           "3: \"SIFIR\" alanı formun 30 TM satırının dışına taşıyor (alanın satırları: 0)",
                           "4: \"EKSİ\" alanı formun 30 TM satırının dışına taşıyor (alanın satırları: -2–2)",
                           "5: \"FORMDAN TAŞAN\" alanı formun 48 sütununun dışına taşıyor (alanın sütunları: 45–49)",
                           "6: \"SAYFADAN TAŞAN\" alanı sayfanın 50 sütununun dışına taşıyor (alanın sütunları: 47–51)"};
    }

    // Compares the whole list, so a changed word, a different order or an extra problem fails the
    // row.
    void metinlerAyni()
    {
        QFETCH(QStringList, satirlar);
        QFETCH(QStringList, beklenen);
        QStringList bulunan;
        for (const Sorun &s : formuDenetle(satirlar))
            bulunan << QStringLiteral("%1: %2").arg(s.satir).arg(s.metin());
        QCOMPARE(bulunan, beklenen);
    }

    // In the design window rows are named as the sheet prints them beside
    // the rows (from the top), the file's numbers after them. With the strip
    // on the right the two are the same and the text is the file's.
    void sayfaNumaralari_data()
    {
        QTest::addColumn<QStringList>("satirlar");
        QTest::addColumn<int>("tmSayi");
        QTest::addColumn<bool>("tmSolda");
        QTest::addColumn<QString>("beklenen");

        // AD covers rows 56–58 in column 5 and SOYAD rows 55–57 in columns 4–6, leaving rows 56–57
        // in column 5. Counted from the top of 60 rows, a row becomes 61 minus its number, so 57
        // and 56 turn into 4 and 5.
        const QStringList ortak{"60=48=3=T=SINAV", "58=56=05=05=H=D=ABC=X=[AD]", "57=55=04=06=H=Y=ABC=X=[SOYAD]"};
        QTest::newRow("ortak, şerit solda") << ortak << 60 << true
            << "\"SOYAD\" alanı, 2. satırdaki \"AD\" alanıyla aynı kabarcıkları kullanıyor (ortak kabarcıklar: sayfada "
               "satır 4–5, sütun 5; dosyada satır 56–57, sütun 5)";
        QTest::newRow("ortak, şerit sağda") << ortak << 60 << false
            << "\"SOYAD\" alanı, 2. satırdaki \"AD\" alanıyla aynı kabarcıkları kullanıyor (ortak kabarcıklar: satır "
               "56–57, sütun 5)";
        // The same conversion outside the form: with 30 rows, 31 - 34 = -3 and 31 - 25 = 6.
        // Numbers below 1 are kept, so the text shows how far the field sticks out.
        const QStringList tasan{"30=48=3=D=S", "25=34=01=01=H=D=0123456789=X=[UZUN]"};
        QTest::newRow("taşan, şerit solda") << tasan << 30 << true
            << "\"UZUN\" alanı formun 30 TM satırının dışına taşıyor (alanın satırları: sayfada -3–6; dosyada 25–34)";
        QTest::newRow("taşan, şerit sağda") << tasan << 30 << false
            << "\"UZUN\" alanı formun 30 TM satırının dışına taşıyor (alanın satırları: 25–34)";
    }

    void sayfaNumaralari()
    {
        QFETCH(QStringList, satirlar);
        QFETCH(int, tmSayi);
        QFETCH(bool, tmSolda);
        QFETCH(QString, beklenen);
        const QList<Sorun> sorunlar = formuDenetle(satirlar);
        // Must come before the indexing below: QCOMPARE leaves the test when it fails, so an empty
        // list is never accessed.
        QCOMPARE(sorunlar.size(), 1);
        // The numbering is chosen only when the text is requested; the problem itself is found
        // without knowing the side of the strip.
        QCOMPARE(sorunlar[0].metin(SayfaNumaralari{tmSayi, tmSolda}), beklenen);
    }

    // A problem carries the lines and names of every field it is about:
    // the design window selects and outlines them from these.
    void ilgiliAlanlar()
    {
        const QList<Sorun> sorunlar = formuDenetle({
            Baslik,
            QStringLiteral("05=14=03=10=H=D=0123456789=X=[NUMARA]"),
            QStringLiteral("01=01=01=02=H=Y=AB=X=[AD]"),
            QStringLiteral("05=05=03=12=H=Y=0123456789=X=[AD]"),
        });
        QCOMPARE(sorunlar.size(), 2);
        QCOMPARE(sorunlar[0].tur, SorunTuru::OrtakKabarcik);
        QCOMPARE(sorunlar[0].satir, 4);
        QCOMPARE(sorunlar[0].ilgiliSatirlar(), QList<int>{2});
        // The field the problem is reported on comes first, then the one it clashes with.
        QCOMPARE(sorunlar[0].alanlar(), (QStringList{"AD", "NUMARA"}));
        QCOMPARE(sorunlar[0].onem, SorunOnemi::Hata);
        QCOMPARE(sorunlar[1].tur, SorunTuru::TekrarlananAd);
        QCOMPARE(sorunlar[1].ilgiliSatirlar(), QList<int>{3});
        QCOMPARE(sorunlar[1].onem, SorunOnemi::Uyari);
    }

    // Whatever the lines hold, the checks answer with a list.
    void bozukGirdi_data()
    {
        QTest::addColumn<QStringList>("satirlar");
        QTest::newRow("hiç satır yok") << QStringList{};
        QTest::newRow("yalnız boş satırlar") << QStringList{QString(), QString(), QString()};
        QTest::newRow("işaretler") << QStringList{QStringLiteral("=="), QStringLiteral("]]][[[~~=X=X=["),
                                                  QStringLiteral("-1=-5=-9=99=H=D==X=[")};
        // Ranges of 0–99 both ways are far larger than the page, so finding shared bubbles must
        // cope with positions outside it.
        QTest::newRow("çok büyük sayılar") << QStringList{QStringLiteral("99=99=3=T="),
                                                          QStringLiteral("99=00=99=00=H=D=0=X=[A]~22")};
        // Half of a UTF-16 surrogate pair is not a character on its own, so these strings cannot
        // be encoded.
        QTest::newRow("yarım vekil") << QStringList{QString(QChar(0xD800)), QString(QChar(0xDC00)) + "=X=[]"};
    }

    void bozukGirdi()
    {
        QFETCH(QStringList, satirlar);
        const QList<Sorun> sorunlar = formuDenetle(satirlar);
        QVERIFY(!sorunlar.isEmpty());
        for (const Sorun &s : sorunlar) {
            QVERIFY(s.satir >= 1);
            // The lower bound of 1 covers the empty form, where size() is 0. The explicit type is
            // needed because std::max cannot deduce one from an int and a qsizetype.
            QVERIFY(s.satir <= std::max<qsizetype>(1, satirlar.size()));
            QVERIFY(!s.metin().isEmpty());
        }
    }
};

// Starts the tests with a QCoreApplication, so they need no display. The .moc file included after
// it holds the meta-object code, which is needed here because the Q_OBJECT class is defined in a
// source file and not in a header.
QTEST_GUILESS_MAIN(TestDenetim)
#include "test_denetim.moc"
