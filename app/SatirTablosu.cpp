#include "app/SatirTablosu.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionHeader>

#include <algorithm>

BaslikSatiri::BaslikSatiri(QWidget *parent)
    : QHeaderView(Qt::Horizontal, parent)
{
}

void BaslikSatiri::paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const
{
    if (!rect.isValid())
        return;
    // The style draws the raised cell; the text is ours so that it is neither
    // indented by the style's margins nor elided in the narrow columns.
    QStyleOptionHeader secenek;
    initStyleOption(&secenek);
    secenek.rect = rect;
    secenek.section = logicalIndex;
    secenek.text.clear();
    painter->save();
    style()->drawControl(QStyle::CE_HeaderSection, &secenek, painter, this);
    const QString metin = model() ? model()->headerData(logicalIndex, orientation()).toString() : QString();
    painter->setFont(font());
    painter->setPen(palette().color(QPalette::Text));
    painter->setClipRect(rect.adjusted(1, 1, -1, -1));
    painter->drawText(rect.adjusted(2, 0, -1, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, metin);
    painter->restore();
}

SatirTablosu::SatirTablosu(QWidget *parent)
    : QTableView(parent)
{
    setHorizontalHeader(new BaslikSatiri(this));
}

void SatirTablosu::mousePressEvent(QMouseEvent *event)
{
    const QModelIndex hucre = indexAt(event->position().toPoint());
    if (event->button() == Qt::LeftButton && hucre.isValid() && hucre.column() == 0) {
        // A press on the handle selects the row and starts a move; the
        // view's own range selection must not run along with it.
        m_kaynak = hucre.row();
        m_hedef = m_kaynak;
        selectionModel()->setCurrentIndex(hucre, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        viewport()->update();
        event->accept();
        return;
    }
    QTableView::mousePressEvent(event);
}

void SatirTablosu::surukle(int y)
{
    const int satirlar = model() ? model()->rowCount() : 0;
    if (satirlar == 0)
        return;
    // Above or below the visible rows the table scrolls one row per move, so
    // a row can be carried to a place that is not on screen.
    if (y < 0) {
        verticalScrollBar()->setValue(verticalScrollBar()->value() - verticalScrollBar()->singleStep());
        y = 0;
    } else if (y >= viewport()->height()) {
        verticalScrollBar()->setValue(verticalScrollBar()->value() + verticalScrollBar()->singleStep());
        y = viewport()->height() - 1;
    }
    int hedef = rowAt(y);
    if (hedef < 0)
        hedef = satirlar - 1;   // below the last row: it becomes the last
    if (hedef != m_hedef) {
        m_hedef = hedef;
        viewport()->update();
    }
}

void SatirTablosu::mouseMoveEvent(QMouseEvent *event)
{
    if (m_kaynak >= 0) {
        surukle(event->position().toPoint().y());
        event->accept();
        return;
    }
    QTableView::mouseMoveEvent(event);
}

void SatirTablosu::surukmeyiBitir()
{
    m_kaynak = -1;
    m_hedef = -1;
    viewport()->update();
}

void SatirTablosu::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_kaynak < 0 || event->button() != Qt::LeftButton) {
        QTableView::mouseReleaseEvent(event);
        return;
    }
    event->accept();
    surukle(event->position().toPoint().y());
    const int kaynak = m_kaynak;
    const int hedef = m_hedef;
    surukmeyiBitir();
    if (hedef < 0 || hedef == kaynak || !model())
        return;
    // The model's move takes the row the moved one goes before.
    if (!model()->moveRow({}, kaynak, {}, hedef > kaynak ? hedef + 1 : hedef))
        return;
    selectionModel()->setCurrentIndex(model()->index(hedef, 0),
                                      QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    emit satirTasindi(kaynak, hedef);
}

void SatirTablosu::keyPressEvent(QKeyEvent *event)
{
    if (m_kaynak >= 0 && event->key() == Qt::Key_Escape) {
        surukmeyiBitir();   // the row stays where it was
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

void SatirTablosu::paintEvent(QPaintEvent *event)
{
    QTableView::paintEvent(event);
    if (m_kaynak < 0 || m_hedef < 0 || m_hedef == m_kaynak)
        return;
    // The drop line: under the target row when moving down (the row lands
    // after it), over it when moving up.
    int y = rowViewportPosition(m_hedef);
    if (m_hedef > m_kaynak)
        y += rowHeight(m_hedef);
    // Kept inside the viewport, so that the line shows in full at its edges.
    y = std::clamp(y, 1, viewport()->height() - 1);
    QPainter p(viewport());
    p.setPen(QPen(palette().color(QPalette::Text), 2));
    p.drawLine(0, y, viewport()->width(), y);
}

bool SatirTablosu::focusNextPrevChild(bool next)
{
    if (!tabKeyNavigation())
        return QTableView::focusNextPrevChild(next);
    QKeyEvent tus(QEvent::KeyPress, next ? Qt::Key_Tab : Qt::Key_Backtab, Qt::NoModifier);
    keyPressEvent(&tus);
    return true;
}
