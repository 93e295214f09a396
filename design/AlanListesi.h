#pragma once

#include "design/Erteleme.h"
#include "design/SorunPaneli.h"

#include <QAbstractTableModel>
#include <QIcon>
#include <QHash>
#include <QList>
#include <QWidget>

class QTableView;
class TasarimModeli;

// The fields of a design as a table: one row per area on the sheet, in the
// order the write-back writes their lines, with what the reader gets of each
// (start and length in the record). It follows the design document's
// signals; a name or characters typed into it is one step on the document's
// undo stack. Rows and columns are shown as the sheet numbers them (rows from
// the top, as printed beside them; columns from the strip); each cell's
// tooltip adds the file's numbers.
class AlanListesiModeli : public QAbstractTableModel
{
    Q_OBJECT

public:
    // The characters come last: the one column that may be long, it takes
    // what width is left and the start and length stay in view.
    enum Sutun { SutAd, SutSatirlar, SutSutunlar, SutDizilim, SutBaslangic, SutUzunluk, SutKarakterler, SutunSayisi };

    explicit AlanListesiModeli(TasarimModeli &model, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;

    // The area number of a row, 0 past the end; the row of an area, -1 when
    // it has none.
    int alanNo(int satir) const { return m_numaralar.value(satir, 0); }
    int satirNo(int alan) const { return m_numaralar.indexOf(alan); }

    // The problems of the design, each put on the rows of the areas it names.
    void setSorunlar(const QList<TasarimSorunu> &sorunlar);

    // Rows made again from the document now (it is done by itself, once the
    // changes of one gesture are in).
    void yenile();

private:
    struct Satir
    {
        QString ad, satirlar, sutunlar, dosyaSatirlari, dizilim, veri, baslangic, uzunluk;
    };
    void yenilemeIste();

    TasarimModeli &m_model;
    QList<int> m_numaralar;
    QList<Satir> m_satirlar;
    QHash<int, QList<TasarimSorunu>> m_sorunlar;
    Erteleme m_yenileme;
    mutable QIcon m_hataSimgesi;
    mutable QIcon m_uyariSimgesi;
};

// The field list beside the design window's panel: a heading and the table.
// Selecting a row asks for its area (alanSecildi); the area selected on the
// sheet is selected here.
//
// It takes no room from the sheet and the panel: `oncekiGenislik` is what
// they need, and in a window narrower than that and the list's least width
// the list stays hidden.
class AlanListesi : public QWidget
{
    Q_OBJECT

public:
    AlanListesi(TasarimModeli &model, int oncekiGenislik, QWidget *parent);

    AlanListesiModeli *modeli() const { return m_modeli; }
    QTableView *tablo() const { return m_tablo; }
    void setSorunlar(const QList<TasarimSorunu> &sorunlar) { m_modeli->setSorunlar(sorunlar); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void alanSecildi(int n);

protected:
    bool eventFilter(QObject *nesne, QEvent *olay) override;
    void changeEvent(QEvent *olay) override;

private:
    void secimiGoster(int n);
    void yeriVarsaGoster();
    void sigdirmeIste();
    void sutunlariSigdir();

    int m_oncekiGenislik;

    TasarimModeli &m_model;
    AlanListesiModeli *m_modeli = nullptr;
    QTableView *m_tablo = nullptr;
    bool m_seciliyor = false;
    Erteleme m_sigdirme;
};
