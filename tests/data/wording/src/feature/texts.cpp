// Looks up three fixed English sentences, each with the same language variable.
QString sent() { return AppLocalization::localized(u"Sent with POST /members."_s, language); }
QString kept() { return AppLocalization::localized(u"Kept on this computer."_s, language); }
QString told() { return AppLocalization::localized(u"Saved once the backend confirms it."_s, language); }
