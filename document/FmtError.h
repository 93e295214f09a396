#pragma once

#include <QByteArray>
#include <QString>
#include <exception>

// The one error type of the program: a failed conversion or file operation.
// It carries the message text exactly as the error box shows it (the box adds
// the final full stop).
class FmtError : public std::exception
{
public:
    explicit FmtError(QString mesaj, int satir = 0);

    const QString &mesaj() const noexcept { return m_mesaj; }
    // The line of the document text the error is about, counted from 1 (the
    // header); 0 when it is about no one line. The message itself does not
    // carry it: the error box shows the text as it is; the command line puts
    // "FILE:LINE:" in front.
    int satir() const noexcept { return m_satir; }
    const char *what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_mesaj;
    QByteArray m_utf8;
    int m_satir = 0;
};
