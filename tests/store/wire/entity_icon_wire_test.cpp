/*
 * Feeds literal JSON through wire::decodeReply into the entity icon DTOs and checks the decoded
 * fields, the model from toModel() or the DecodingError thrown. Alternative key spellings and
 * missing values are tolerated, but a value of the wrong JSON type fails the reply as a whole. The
 * tests share no state, so their order does not matter.
 */
#include "core/json.h"
#include "store/wire/entity_icon_wire.h"
#include "store/wire/reply_decoding.h"
#include "support/printers.h"

#include <gtest/gtest.h>

namespace yorvane {
namespace {

TEST(EntityIconWire, IconStateFromTheBackend)
{
    struct Case {
        const char* icon;
        EntityIconMode mode;
        std::optional<QString> key;
        std::optional<QString> color;
    };
    // Mode text is matched without regard to case, spaces, hyphens or underscores, so " CUS-TOM_ "
    // is custom, while "custom-icon" matches nothing and falls back to defaultIcon. A null
    // iconMode yields to mode, but an empty icon_key still counts as present and wins over key.
    // Colours pass through unchecked, as "red" shows.
    const Case cases[] = {
        {R"({})", EntityIconMode::defaultIcon, std::nullopt, std::nullopt},
        {R"({"mode":"custom"})", EntityIconMode::custom, std::nullopt, std::nullopt},
        {R"({"icon_mode":"Custom"})", EntityIconMode::custom, std::nullopt, std::nullopt},
        {R"({"iconMode":" CUS-TOM_ "})", EntityIconMode::custom, std::nullopt, std::nullopt},
        {R"({"iconMode":"custom-icon"})", EntityIconMode::defaultIcon, std::nullopt, std::nullopt},
        {R"({"iconMode":"default","mode":"custom"})", EntityIconMode::defaultIcon, std::nullopt, std::nullopt},
        {R"({"iconMode":null,"mode":"custom"})", EntityIconMode::custom, std::nullopt, std::nullopt},
        {R"({"key":"star","color":"#000000"})", EntityIconMode::defaultIcon, QString("star"), QString("#000000")},
        {R"({"icon_key":"","key":"star","icon_color":"red","color":"#000000"})", EntityIconMode::defaultIcon, QString(""),
         QString("red")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.icon);
        const EntityIconState icon = wire::decodeReply<EntityIconDTO>(c.icon).toModel();
        EXPECT_EQ(icon.mode, c.mode);
        EXPECT_EQ(icon.key, c.key);
        EXPECT_EQ(icon.colorHex, c.color);
    }

    const EntityIconState uploaded =
        wire::decodeReply<EntityIconDTO>(
            R"({"icon_mode":"custom","custom_icon_size_bytes":4096,"custom_icon_updated_at":"2026-02-03T04:05:06.007Z"})")
            .toModel();
    EXPECT_EQ(uploaded.customSizeBytes, 4096);
    // The fraction .007 must survive as 7 milliseconds.
    EXPECT_EQ(uploaded.customUpdatedAt, QDateTime(QDate(2026, 2, 3), QTime(4, 5, 6, 7), Qt::UTC));
}

TEST(EntityIconWire, WrongTypesFailTheReply)
{
    // Errors nested in icon or policy escape through the enclosing response. Numeric text such as
    // "4096" is not converted, and an unreadable date throws instead of being dropped.
    const char* const cases[] = {
        R"({"icon":{"mode":1}})",
        R"({"icon":{"customIconSizeBytes":"4096"}})",
        R"({"icon":{"customIconUpdatedAt":"soon"}})",
        R"({"icon":"custom"})",
        R"({"policy":{"max_output_bytes":"1"}})",
        R"({"policy":{"outputMimeType":false}})",
        R"({"entityType":7})",
    };
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        EXPECT_THROW(wire::decodeReply<EntityIconResponseDTO>(text), DecodingError);
    }
}

TEST(EntityIconWire, PolicyFillsWhatTheBackendLeftOut)
{
    // Starting from the default policy keeps the expectation right if the other defaults change.
    EntityIconUploadPolicy onlyMaxOutput = EntityIconUploadPolicy::defaultPolicy();
    onlyMaxOutput.maxOutputBytes = 100000;
    // Five different numbers make swapped fields visible, and image/webp shows that
    // output_mime_type wins over mimeType.
    EntityIconUploadPolicy everything{1, 2, 3, 4, 5, "image/webp"};
    const std::pair<const char*, EntityIconUploadPolicy> cases[] = {
        {R"({"policy":{}})", EntityIconUploadPolicy::defaultPolicy()},
        {R"({"policy":{"max_output_bytes":100000}})", onlyMaxOutput},
        {R"({"policy":{"maxInputBytes":1,"recommended_input_size":2,"outputSize":3,"target_output_bytes":4,
                       "maxOutputBytes":5,"output_mime_type":"image/webp","mimeType":"image/gif"}})",
         everything},
    };
    for (const auto& [text, policy] : cases) {
        SCOPED_TRACE(text);
        const EntityIconPolicyResponseDTO dto = wire::decodeReply<EntityIconPolicyResponseDTO>(text);
        ASSERT_TRUE(dto.policy.has_value());
        EXPECT_EQ(dto.policy->toModel(), policy);
    }
    // An absent policy stays nullopt; defaults fill gaps only in a policy that was sent. The
    // entity type keeps its capital letter.
    const EntityIconPolicyResponseDTO none = wire::decodeReply<EntityIconPolicyResponseDTO>(R"({"entity_type":"Workspace"})");
    EXPECT_EQ(none.entityType, QString("Workspace"));
    EXPECT_EQ(none.policy, std::nullopt);
}

TEST(EntityIconWire, ResponseOfAWrite)
{
    // The numeric entity_id 12 is accepted and held as the text "12", and the unknown key is
    // skipped.
    const EntityIconResponseDTO dto = wire::decodeReply<EntityIconResponseDTO>(
        R"({"entity_type":"workspace","entity_id":12,"icon":{"iconKey":"star"},"ignored":{}})");
    EXPECT_EQ(dto.entityType, QString("workspace"));
    ASSERT_TRUE(dto.entityId.has_value());
    EXPECT_EQ(dto.entityId->value, "12");
    ASSERT_TRUE(dto.icon.has_value());
    EXPECT_EQ(dto.icon->toModel().key, QString("star"));
    EXPECT_EQ(dto.policy, std::nullopt);
}

} // namespace
} // namespace yorvane
