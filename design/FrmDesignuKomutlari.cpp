// The design window's commands on field areas: selecting and pressing an area,
// the field line command with its measurement, deleting, copying and pasting,
// and printing the sheet.

#include "design/FrmDesignu.h"

#include "common/ProgDizin.h"
#include "design/AlanResmi.h"
#include "design/ControlHandler.h"
#include "design/ResimKutusu.h"
#include "sheet/SayfaGeometrisi.h"
#include "dialogs/FrmSatiru.h"
#include "document/Sayi.h"
#include "print/FrmYazdiru.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QPrinterInfo>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>

namespace {

// Rows and columns are stored with at least two characters.
QString ikiHaneli(const QString &s)
{
    return s.size() < 2 ? QStringLiteral("0") + s : s;
}

} // namespace

void TFrmDesign::Image2MouseDown(AlanResmi *alan, Qt::MouseButton dugme)
{
    AktifAlanNo = alan->tag();
    // The area menu works on the area under the mouse: a right press selects it.
    if (dugme == Qt::RightButton)
        Image2Click(alan);
}

void TFrmDesign::Image2Click(AlanResmi *alan)
{
    kaydirmayiHizala();
    SeciliAlan = alan;
    AktifAlanNo = alan->tag();
    Cerceve->setControl(alan);
    Cerceve->raise();
    bevel1->setGeometry(alan->geometry());
}

void TFrmDesign::alanMenusu(AlanResmi *, QPoint genelKonum)
{
    Menupop->popup(genelKonum);
}

// ---- Commands ------------------------------------------------------------------------

void TFrmDesign::FMTSatrOlutur1Click()
{
    // However the command ends, the band goes away and the new-area mode ends.
    struct Bitis
    {
        TFrmDesign *w;
        ~Bitis()
        {
            w->bevel1->hide();
            w->YeniAlan = false;
        }
    } bitis{this};

    const bool solda = m_ayar.TMSolda;
    QString basSat, bitSat, basSut, bitSut;
    if (YeniAlan) {
        basSat = QString::number(IlkSatir);
        bitSat = LblSatir->text();
        if (solda) {
            basSut = QString::number(IlkSutun);
            bitSut = LblSutun->text();
        } else {
            basSut = LblSutun->text();
            bitSut = QString::number(IlkSutun);
        }
    } else {
        QRect r;
        if (Yapistiriliyor) {
            // On the cell under the paste point, with the copied area's size.
            r = QRect(geo::Adim * (geo::kes(SagTikX) + 1), geo::Adim * geo::kes(SagTikY), KopyaGenislik - 10,
                      KopyaYukseklik - 10);
            bevel1->setGeometry(r);
            bevel1->show();
        } else {
            // The line edited is the selected area's, the one measured.
            if (!SeciliAlan)
                return;
            AktifAlanNo = SeciliAlan->tag();
            const QRect c = SeciliAlan->geometry();
            r = QRect(geo::Adim * geo::kes(c.left()), geo::hizala(c.top()), c.width(), c.height());
            bevel1->setGeometry(r);
        }
        const int L = r.left(), T = r.top(), W = r.width(), H = r.height();
        basSat = QString::number(geo::kes(T) + 1);
        bitSat = QString::number(geo::kes(T + H));
        if (solda) {
            basSut = QString::number(geo::yuvarla(L));
            bitSut = QString::number(geo::yuvarla(L + W) - 1);
        } else {
            basSut = QString::number(52 - geo::kes(L + W));
            bitSut = QString::number(51 - geo::kes(L));
        }
    }

    FmtSatiri &satir = m_veri.satir(AktifAlanNo);
    satir[FsBasSatir] = ikiHaneli(basSat);
    satir[FsSonSatir] = ikiHaneli(bitSat);
    satir[FsBasSutun] = ikiHaneli(basSut);
    satir[FsSonSutun] = ikiHaneli(bitSut);

    // A pasted area is made like a new one, on bevel1's rectangle.
    AlanVar = !YeniAlan && !Yapistiriliyor;

    TFrmSatir dlg(m_ayar.TMSayi, satir, this);
    dlg.bevelYuksekligi = [this](int h) {
        QRect r = bevel1->geometry();
        r.setHeight(std::max(h, 0));
        bevel1->setGeometry(r);
    };
    dlg.doldur();
    dlg.exec();
    if (dlg.iptalEdildi()) {
        AlanVar = true;
        SatirIptal = true;
    }
    Alanolustur(AktifAlanNo, dlg.degerler());
}

void TFrmDesign::AlanSil1Click()
{
    if (!SeciliAlan)
        return;
    alanSil(SeciliAlan->tag());
}

void TFrmDesign::HafzayaKopyala1Click()
{
    if (!SeciliAlan)
        return;
    // The frame's size: the area's size and 5 px of ring on every side.
    Kopyalandi = true;
    KopyaGenislik = SeciliAlan->width() + 10;
    KopyaYukseklik = SeciliAlan->height() + 10;
}

void TFrmDesign::Popup1Popup()
{
    HafzadanYaptr1->setEnabled(Kopyalandi);
}

void TFrmDesign::HafzadanYaptr1Click()
{
    if (!Kopyalandi)
        return;
    struct Bitis
    {
        TFrmDesign *w;
        ~Bitis() { w->Yapistiriliyor = false; }
    } bitis{this};
    Yapistiriliyor = true;
    Label3->hide();
    YeniAlan = false;
    ++m_veri.AlanSayisi;
    AktifAlanNo = m_veri.AlanSayisi;
    FMTSatrOlutur1Click();
}

QImage TFrmDesign::sayfaResmi()
{
    kutu->verticalScrollBar()->setValue(0);
    QList<TFrmYazdir::AlanResmi> alanlar;
    for (int n = 1; n <= m_veri.AlanSayisi; ++n) {
        if (!m_veri.canli(n))
            continue;
        if (const AlanResmi *a = Alanlar.value(n))
            alanlar.append({a->pos(), a->resim()});
    }
    // The strip as it shows: as many timing marks as the form has rows.
    const ResimKutusu *serit = m_ayar.TMSolda ? Image5 : Image3;
    const QImage seritResmi =
        serit->resim().copy(0, 0, serit->resim().width(), std::min(serit->height(), serit->resim().height()));
    return TFrmYazdir::Birlestir(Image1->resim(), seritResmi, m_ayar.TMSolda, alanlar);
}

void TFrmDesign::Button1Click()
{
    // Without a printer nothing happens but the message: not even the scroll
    // to the top that composing the sheet does.
    TFrmYazdir::varsayilanYazici();
    const QImage resim = sayfaResmi();
    TFrmYazdir yerel;
    (FrmYazdir ? FrmYazdir : &yerel)->Yazdir(resim);
}

void TFrmDesign::PdfKaydetClick()
{
    QString ad = formAdi.trimmed();
    ad.replace(u'/', u'_').replace(u'\\', u'_');
    // The folder the main window's dialogs start in.
    const QDir fmt(programKlasoru().yol + QStringLiteral("fmt"));
    const QString oneri = ad.isEmpty() ? QString() : ad + QStringLiteral(".pdf");
    QFileDialog dlg(this, QStringLiteral("PDF Kaydet"), fmt.exists() ? fmt.path() : QString(),
                    QStringLiteral("PDF (*.pdf)"));
    dlg.setOption(QFileDialog::DontUseNativeDialog);
    dlg.setAcceptMode(QFileDialog::AcceptSave);
    dlg.setDefaultSuffix(QStringLiteral("pdf"));
    if (!oneri.isEmpty())
        dlg.selectFile(oneri);
    if (dlg.exec() != QDialog::Accepted)
        return;
    const QString dosya = dlg.selectedFiles().value(0);
    if (dosya.isEmpty())
        return;
    const QImage resim = sayfaResmi();
    TFrmYazdir yerel;
    (FrmYazdir ? FrmYazdir : &yerel)->PdfKaydet(resim, dosya);
}

// ---- Window ----------------------------------------------------------------------------
