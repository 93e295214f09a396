// The design window's commands on field areas: selecting and pressing an area,
// the field line command with its measurement, deleting, copying and pasting,
// and printing the sheet.

#include "design/FrmDesignu.h"

#include "common/ProgDizin.h"
#include "design/AlanKatmani.h"
#include "design/ControlHandler.h"
#include "design/ResimKutusu.h"
#include "sheet/SayfaGeometrisi.h"
#include "dialogs/FrmSatiru.h"
#include "document/FmtSatiri.h"
#include "document/Sayi.h"
#include "print/FrmYazdiru.h"
#include "sheet/SayfaCiktisi.h"
#include "sheet/GeriAlKomutlari.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QPrinterInfo>
#include <QScrollArea>
#include <QScopeGuard>
#include <QScrollBar>
#include <QUndoStack>

#include <algorithm>

void TFrmDesign::Image2MouseDown(int n, Qt::MouseButton dugme)
{
    m_model->setAktifAlanNo(n);
    // The area menu works on the area under the mouse: a right press selects it.
    if (dugme == Qt::RightButton)
        Image2Click(n);
}

void TFrmDesign::Image2Click(int n)
{
    if (!Alanlar->alanVar(n))
        return;
    kaydirmayiHizala();
    SeciliAlan = n;
    secimYapildi();
    m_model->setAktifAlanNo(n);
    const QRect yer = Alanlar->alanYeri(n);
    Cerceve->setControl(n, yer);
    Cerceve->raise();
    bevelKoy(geo::sayfaDikdortgeni(yer, m_olcek));
}

void TFrmDesign::alanMenusu(int, QPoint genelKonum)
{
    Menupop->popup(genelKonum);
}

// ---- Commands ------------------------------------------------------------------------

void TFrmDesign::alanSatiriKomutu(Kip kip)
{
    // However the command ends, the band goes away.
    const auto bitis = qScopeGuard([this] { bevel1->hide(); });

    const bool solda = m_model->ayar().TMSolda;
    SatirSutun olcu;
    if (kip == Kip::YeniAlan) {
        // Measured when the band was released, cut back with it.
        olcu = m_cizilen.olcu;
    } else {
        if (kip == Kip::Yapistir) {
            // On the cell under the paste point, with the copied area's size.
            setBevel1(QRect(geo::Adim * (geo::kes(SagTikX) + 1), geo::Adim * geo::kes(SagTikY), KopyaGenislik - 10,
                            KopyaYukseklik - 10));
            sutunlarIcinUyar(m_yapilan);
            bevel1->show();
        } else {
            // The line edited is the selected area's, the one measured.
            const std::optional<Alan> secili = m_model->alan(SeciliAlan);
            if (SeciliAlan < 1 || !secili)
                return;
            m_model->setAktifAlanNo(SeciliAlan);
            setBevel1(geo::hucredenPiksel(secili->hucreler));
        }
        olcu = alanOlcusu(m_yapilan, solda);
    }

    // The dialog fills a copy of the line; the step makes it the design's.
    const int n = AktifAlanNo();
    FmtSatiri satir = m_model->satirKopyasi(n);
    konumlariYaz(satir, olcu);

    TFrmSatir dlg(m_model->ayar().TMSayi, satir, this);
    // Rows and columns typed into the dialog move the area: they must lie on
    // the sheet.
    dlg.sutunSayisi = geo::SutunAdedi;
    dlg.bevelYuksekligi = [this](int h) {
        // A typed end row past the form's last row: the area ends on it.
        m_yapilan.setHeight(std::max(h, 0) / geo::Adim);
        bevelKoy(geo::hucredenPiksel(m_yapilan));
    };
    dlg.doldur();
    dlg.alaninYanina(QRect(bevel1->mapToGlobal(QPoint(0, 0)), bevel1->size()));
    dlg.exec();
    // A cancelled dialog makes no step and changes nothing; a number handed
    // out for it stays unused.
    if (dlg.iptalEdildi())
        return;

    // A new or pasted area is made on bevel1's rectangle; an existing one
    // keeps its cells. Either is painted from what the dialog says.
    const AlanDegerleri d = dlg.degerler();
    std::optional<Alan> alan = kip == Kip::Duzenle ? m_model->alan(n) : std::optional<Alan>(Alan{});
    if (alan) {
        if (kip != Kip::Duzenle)
            alan->hucreler = m_yapilan;
        // Rows or columns typed over the measured ones are where the user
        // wants the area: it takes them in the same step, cut back at the
        // form's last row as a drawn area is. Untouched boxes leave the
        // cells exactly as measured.
        if (dlg.konumDegisti()) {
            const SatirSutun yazilan{sayiVeyaSifir(d.basSat), sayiVeyaSifir(d.bitSat), sayiVeyaSifir(d.basSut),
                                     sayiVeyaSifir(d.bitSut)};
            alan->hucreler = geo::satirlariKes(olcudenHucreler(yazilan, solda), m_model->ayar().TMSayi);
        }
        alan->duzen = d.duzen;
        alan->veri = d.veri;
        alan->tekrar = tekrarSayisi(d);
    }
    m_model->setAktifAlanNo(n);
    const char *adim = kip == Kip::YeniAlan  ? (m_menudenEklendi ? geriAl::AlanEkle : geriAl::AlanCiz)
                       : kip == Kip::Yapistir ? geriAl::AlanYapistir
                                              : geriAl::SatirDuzenle;
    m_model->degistir(n, AlanDurumu{satir, alan}, geriAl::ad(adim));
    // The step cleared the status bar; the warning of the columns the
    // reader will not see stands for the area made there.
    if (alan)
        sutunlarIcinUyar(alan->hucreler);
}

void TFrmDesign::YeniAlanEkle1Click()
{
    Label3->hide();
    // One cell where the menu was asked for; the dialog's row and column
    // boxes make it as large as the field needs.
    const int sutun = std::clamp(geo::kes(SagTikX), 0, geo::SutunAdedi - 1);
    const int satirNo = std::max(geo::kes(SagTikY), 0);
    const QPoint h(sutun, satirNo);
    m_cizilen = cizilenAlan(h, h, m_model->ayar().TMSayi, m_model->ayar().TMSolda);
    if (!sutunlarUygun(m_cizilen.hucreler, tr("Alan eklenmedi")))
        return;
    setBevel1(geo::hucredenPiksel(m_cizilen.hucreler));
    bevel1->show();
    m_model->setAktifAlanNo(m_model->yeniNumara());
    m_menudenEklendi = true;
    const auto bitis = qScopeGuard([this] { m_menudenEklendi = false; });
    alanSatiriKomutu(Kip::YeniAlan);
}

void TFrmDesign::AlanSil1Click()
{
    if (SeciliAlan < 1)
        return;
    alanSil(SeciliAlan);
}

void TFrmDesign::HafzayaKopyala1Click()
{
    if (SeciliAlan < 1)
        return;
    // The frame's size: the area's size and 5 px of ring on every side.
    const std::optional<Alan> a = m_model->alan(SeciliAlan);
    if (!a)
        return;
    Kopyalandi = true;
    const QRect r = geo::hucredenPiksel(a->hucreler);
    KopyaGenislik = r.width() + 10;
    KopyaYukseklik = r.height() + 10;
}

void TFrmDesign::Popup1Popup()
{
    HafzadanYaptr1->setEnabled(Kopyalandi);
}

void TFrmDesign::HafzadanYaptr1Click()
{
    if (!Kopyalandi)
        return;
    Label3->hide();
    m_model->setAktifAlanNo(m_model->yeniNumara());
    alanSatiriKomutu(Kip::Yapistir);
}

void TFrmDesign::Button1Click()
{
    // Without a printer nothing happens but the message: not even the scroll
    // to the top that printing leaves behind.
    yazdirma::varsayilanYazici();
    kutu->verticalScrollBar()->setValue(0);
    yazdirma::yazdir(baskiCizici());
}

void TFrmDesign::PdfKaydetClick()
{
    QString ad = formAdi.trimmed();
    ad.replace(u'/', u'_').replace(u'\\', u'_');
    // The folder the main window's dialogs start in.
    const QDir fmt(programKlasoru().yol + QStringLiteral("fmt"));
    const QString oneri = ad.isEmpty() ? QString() : ad + QStringLiteral(".pdf");
    QFileDialog dlg(this, tr("PDF Kaydet"), fmt.exists() ? fmt.path() : QString(),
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
    // Like "Yazdır", the view is left at the top.
    kutu->verticalScrollBar()->setValue(0);
    yazdirma::pdfKaydet(baskiCizici(), dosya);
    durumYaz(tr("PDF kaydedildi: %1").arg(QDir::toNativeSeparators(QFileInfo(dosya).absoluteFilePath())));
}

void TFrmDesign::OnizlemeClick()
{
    // Only a look at the page: the view stays where the user left it.
    yazdirma::onizle(baskiCizici(), this);
}

// ---- Window ----------------------------------------------------------------------------
