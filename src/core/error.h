#pragma once

#include <QString>

#include <exception>
#include <string>

namespace yorvane {

// Root of every error the application raises on purpose. message() is the sentence a person may see;
// models catch Error and publish message(), anything else is logged and shown as a generic sentence.
class Error : public std::exception {
public:
    explicit Error(QString message);
    ~Error() override;

    const QString& message() const noexcept { return message_; }
    const char* what() const noexcept override { return what_.c_str(); }

private:
    QString message_;
    std::string what_;
};

// A value that could not be read from JSON (a wire record, a stored file, a backend reply).
class DecodingError : public Error {
public:
    DecodingError(QString key, QString reason);
    explicit DecodingError(QString message);

    // The JSON key (dotted path for nested records) that failed; empty when the failure is not about a key.
    const QString& key() const noexcept { return key_; }

private:
    QString key_;
};

} // namespace yorvane
