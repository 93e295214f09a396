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
    explicit FmtError(QString mesaj);

    const QString &mesaj() const noexcept { return m_mesaj; }
    const char *what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_mesaj;
    QByteArray m_utf8;
};
