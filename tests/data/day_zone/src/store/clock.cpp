// Joins the local date-time text and the system zone's id unseparated.
QString stamp() { return QDateTime::currentDateTime().toString() + QTimeZone::systemTimeZoneId(); }
const char* sql = R"sql(SELECT DeviceTimeZone)sql";
