// Puts the provider straight after an English prefix, without a lookup.
QString signedInLine(const QString& provider) { return u"Signed in " + provider; }
