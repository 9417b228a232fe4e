#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace yorvane {

// The text limits (core/text_limits.h) as the fields of the design system read them: whether a text fits its
// kind, its length as a person counts characters, and the sentence a field shows when it refuses a text.
class YTextLimits : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    // The kinds a field is set to; `none` takes a text of any length.
    enum Kind { None = -1, Name = 0, Body = 1 };
    Q_ENUM(Kind)

    using QObject::QObject;

    Q_INVOKABLE static bool fits(const QString& text, int kind);
    Q_INVOKABLE static int lengthOf(const QString& text);
    Q_INVOKABLE static int limitOf(int kind);
    // "This text has 20,000 characters; the limit is 300.", in the language of `languageCode` with its numbers
    // grouped as the person's locale writes them.
    Q_INVOKABLE static QString refusal(int length, int kind, const QString& languageCode);
};

} // namespace yorvane
