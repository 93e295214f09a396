#pragma once

#include "document/FmtDocument.h"

#include "document/Denetim.h"

#include <QAbstractTableModel>
#include <QFutureWatcher>
#include <QHash>
#include <QStringList>

#include <atomic>
#include <vector>
#include <functional>
#include <memory>

class QTimer;

// The line table's cells, read straight from the document's rows: the view
// keeps no copy, so a file of 100 000 lines costs one list and nothing per cell.
//
// The document is changed by plain code (the document operations, the design
// command), not through this model, so the model remembers the row count it
// last announced and compares it in yenile(); a view never asks for a row the
// model has not announced, and data() stays in bounds even if the document
// shrank before yenile() was called.
class SatirModeli : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit SatirModeli(FmtDocument &belge, QObject *parent = nullptr);
    ~SatirModeli() override;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    // A cell typed in the table: handed to hucreDuzenle, which makes the
    // change (as one step of the window's history); the model changes
    // nothing itself.
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;

    // Set by the window: the cells the user types (name to data, columns 1
    // to 7) are editable only while it is set. The start and length
    // columns are worked out and never typed.
    std::function<void(int satir, int sutun, const QString &metin)> hucreDuzenle;

    // Moves one row to the place the view dropped it (the standard move API,
    // so views keep their selection on the moved row).
    bool moveRows(const QModelIndex &kaynakUst, int kaynak, int adet, const QModelIndex &hedefUst,
                  int hedef) override;

    // The headings of the heading row, set once the window is created.
    void setBasliklar(const QStringList &basliklar);

    // After the document changed in any way: announces a new row count as a
    // reset, the same row count as changed cells (keeping selection and scroll).
    void yenile();

    // Row commands: the document's rows and the view change together.
    void satirEkle();
    void satirSil(int satir);
    void satiriBosalt(int satir);

    // Checks the rows again (the header fields changed, say) and shows the
    // rows whose marks changed.
    void sorunlariYenile();

    // The problems of each data row (0-based): what the checks find in the
    // text a save would write, the row's own line and the lines it clashes
    // with.
    //
    // The checks of a big table take a while, and the window must not freeze
    // meanwhile: they run on another thread over a copy of the document
    // (sharing its data, so the copy costs nothing), and the marks come when
    // they are done. A result that arrives after the table changed again is
    // dropped; at most one check runs, and of the changes made meanwhile only
    // the last is checked next.
    // A row keeps its problems, not their texts: a table where every row
    // clashes with another would otherwise keep a text per clash. The
    // tooltip composes them when it is asked for. Every problem is kept
    // once; a row names the few its tooltip shows and counts the rest.
    class SorunTablosu
    {
    public:
        bool isEmpty() const { return m_isaretli == 0; }
        // Rows with a mark.
        qsizetype size() const { return m_isaretli; }
        bool isaretli(int r) const { return durum(r) != 0; }
        // At least one problem the reader would misread.
        bool hata(int r) const { return durum(r) == 2; }
        // The problems the tooltip shows, and how many more the row has.
        QList<const Sorun *> gosterilenler(int r) const;
        int digerleri(int r) const { return isaretli(r) ? m_digerleri[std::size_t(r)] : 0; }

        // Marks rows from `sorunlar` (line k + 2 is row k), each row
        // showing at most `enFazla` problems in the order given.
        static SorunTablosu kur(QList<Sorun> sorunlar, int satirSayisi, qsizetype enFazla);

    private:
        quint8 durum(int r) const { return r >= 0 && std::size_t(r) < m_durum.size() ? m_durum[std::size_t(r)] : 0; }

        QList<Sorun> m_hepsi;
        std::vector<quint8> m_durum;        // per row: 0 none, 1 warnings only, 2 an error
        std::vector<qint32> m_digerleri;    // per row
        std::vector<qint32> m_ilk;          // row r shows m_gosterilen[m_ilk[r] .. m_ilk[r + 1])
        std::vector<qint32> m_gosterilen;   // indices into m_hepsi
        qsizetype m_isaretli = 0;
    };
    const SorunTablosu &sorunlar() const { return m_sorunlar; }
    // A check is asked for, running, or its result not yet shown.
    bool denetleniyor() const;

signals:
    // A check has started on another thread.
    void denetimBasladi();
    // The marks of a finished check are shown.
    void sorunlarGeldi();

private:
    // The rows or the header changed: a check is asked for, started once
    // the table has stayed as it is for a moment, so a command that changes
    // the table several times is checked once. With satirlarKaydi the rows
    // moved under their marks, which are taken off until the new ones come.
    void denetimIste(bool satirlarKaydi);
    void denetimiBaslat();
    // Takes the marks off.
    void sorunlariBirak();
    void denetimBitti();

    FmtDocument &m_belge;
    QStringList m_basliklar;
    int m_satirSayisi = 0;
    SorunTablosu m_sorunlar;
    QFutureWatcher<SorunTablosu> *m_izleyici = nullptr;
    // Counts the changes; a result is shown only for the latest one.
    quint64 m_surum = 0;
    quint64 m_denetlenenSurum = 0;
    // m_surum for the checking thread, which gives up a check gone stale.
    std::shared_ptr<std::atomic<quint64>> m_guncelSurum = std::make_shared<std::atomic<quint64>>(0);
    QTimer *m_bekleme = nullptr;
    bool m_calisiyor = false;
};
