#pragma once

#include "scan/OkumaFormu.h"
#include "scan/SayfaOkuma.h"

#include <QDialog>
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

class QComboBox;
class QLabel;
class QPushButton;
class QScrollArea;
class QTableWidget;

// The page of the design with a scan laid under it: the scan aligned on the
// timing marks and faded, the sheet over it, and every bubble of every
// field marked as it was read. Drawn at any zoom; shows, never edits.
class TaramaGorunumu : public QWidget
{
    Q_OBJECT
public:
    explicit TaramaGorunumu(const OkumaFormu &form, QWidget *parent = nullptr);
    void goster(const QImage &tarama, const tarama::SayfaOkumasi *okuma);
    void setOlcek(double olcek);
    double olcek() const { return m_olcek; }

protected:
    void paintEvent(QPaintEvent *) override;

private:
    const OkumaFormu &m_form;
    QImage m_tarama;
    const tarama::SayfaOkumasi *m_okuma = nullptr;
    double m_olcek = 1.0;
};

// "Tarama ile Dene": reads scans of filled sheets with the design as it
// stands, one sheet at a time, and shows what the reader's record would be.
class TaramaDenemesi : public QDialog
{
    Q_OBJECT
public:
    // The design's FMT lines as the write-back would give them now. Throws
    // FmtError when the form cannot be read.
    explicit TaramaDenemesi(const QStringList &fmtSatirlari, QWidget *parent = nullptr);

    // The scans to read, every page of them a sheet; shows the first.
    void taramalariAc(const QStringList &dosyalar);
    int sayfaSayisi() const { return int(m_sayfalar.size()); }
    int gecerliSayfa() const { return m_gecerli; }
    const tarama::SayfaOkumasi &okuma() const { return m_okuma; }
    TaramaGorunumu *gorunum() const { return m_gorunum; }

private:
    void dosyaSec();
    void sayfaGoster(int i);

    struct Sayfa
    {
        QString dosya;
        int sayfa = 0;
        int sayfaSayisi = 1;
    };

    OkumaFormu m_form;
    QList<Sayfa> m_sayfalar;
    int m_gecerli = -1;
    tarama::SayfaOkumasi m_okuma;

    QPushButton *m_ac = nullptr;
    QPushButton *m_onceki = nullptr;
    QPushButton *m_sonraki = nullptr;
    QComboBox *m_olcek = nullptr;
    QLabel *m_durum = nullptr;
    QScrollArea *m_kaydirma = nullptr;
    TaramaGorunumu *m_gorunum = nullptr;
    QTableWidget *m_kayit = nullptr;
};

class TasarimModeli;

// Opens "Tarama ile Dene" on the design as it stands (its lines as the
// write-back would give them, the design itself untouched) and waits for it
// to close. Throws FmtError when the design cannot be read as a form.
void taramaIleDene(QWidget *ebeveyn, TasarimModeli &model, int tmSayi, bool tmSolda);
