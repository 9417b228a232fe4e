/*
 * Checks the texts shown for an account's usage: section names made from raw keys, and byte counts
 * cut down to a readable unit. Both tests walk a table of inputs with their exact labels.
 */
#include "model/cloud_usage_status.h"
#include "model/storage_status.h"

#include <gtest/gtest.h>

namespace yorvane {
namespace {

TEST(AccountStatus, SectionLabels)
{
    // Underscores and hyphens turn into blanks, and each word gets one leading capital whatever
    // its case was: "audit-LOG" becomes "Audit Log".
    const std::pair<const char*, const char*> cases[] = {
        {"projects", "Projects"}, {"documents", "Documents"}, {"TASKS", "Tasks"},        {"cloud_storage", "Cloud Storage"},
        {"audit-LOG", "Audit Log"}, {"unknown", "Unknown"},   {"", ""},
    };
    for (const auto& [key, label] : cases)
        EXPECT_EQ((CloudUsageSectionStatus{QString::fromLatin1(key), 0, {}}.label()), QString::fromLatin1(label)) << key;
}

TEST(AccountStatus, ByteLabels)
{
    // Values are cut, not rounded: 1536 bytes are 1.5 KB and read "1 KB", and one byte below 1 GB
    // still reads "1023 MB". Small MB and GB values keep one decimal, but 100 MB has none.
    const std::pair<qint64, const char*> cases[] = {
        {0, "0 B"},           {1023, "1023 B"},          {1536, "1 KB"},    {1048575, "1023 KB"}, {1048576, "1.0 MB"},
        {2621440, "2.5 MB"},  {104857600, "100 MB"},     {1073741823, "1023 MB"}, {1073741824, "1.0 GB"},
        {1610612736, "1.5 GB"}, {-5, "-5 B"},
    };
    for (const auto& [bytes, label] : cases)
        EXPECT_EQ(StorageStatus::byteLabel(bytes), QString::fromLatin1(label)) << bytes;
}

} // namespace
} // namespace yorvane
