#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace keeneye {

/// A row or a stored action that can't be read.
struct ComicsError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// An enumeration, counted from 0, whose members the rows of a story name in text.
#define KEENEYE_ROW_ENUM(Name, ...)                 \
    enum class Name : std::uint8_t { __VA_ARGS__ }; \
    constexpr std::string_view MemberNames(Name) {  \
        return #__VA_ARGS__;                        \
    }

KEENEYE_ROW_ENUM(ACTION_TYPE, NONE, SHOW_OBJECT, HIDE_OBJECT, SHOW_REPLIC, HIDE_REPLIC, SHOW_NARRATIVE, HIDE_NARRATIVE,
                 SHOW_BACKGROUND, SHOW_THOUGHTS, HIDE_THOUGHTS, SHOW_TIMESTAMP, HIDE_TIMESTAMP, CLEAR_BUBBLES,
                 CLEAR_SLOT, ACTION_1, ACTION_2, ACTION_3, ACTION_4, ACTION_5)
KEENEYE_ROW_ENUM(GROUND_TYPE, NONE, FOREGROUND, MIDGROUND)
KEENEYE_ROW_ENUM(RENDER_PRIORITY, NONE, LOWEST, LOW, MEDIUM, HIGHT, HIGHTEST)
KEENEYE_ROW_ENUM(EMOTION_TYPE, NONE, DEFAULT, SADNESS, SMILE, LAUGHING, SURPRISE, IRRITATION, BROODING, SLEEPING,
                 SERIOUSNESS, CONFUSION, EMOTION1, EMOTION2, EMOTION3, EMOTION4, EMOTION5, EUREKA)
KEENEYE_ROW_ENUM(CHARACTER_AND_OUTFIT_TYPE, NONE, LUCY_CASUAL, LUCY_CASUAL_WITH_CAT, MOLLY_CASUAL, SAM_CASUAL,
                 STEVE_CASUAL, CAT_CASUAL, CHAR1_DEFAULT, CHAR2_DEFAULT, CHAR3_DEFAULT, CHAR4_DEFAULT, CHAR5_DEFAULT,
                 MOLLY_OFFICIAL, LUCY_OFFICIAL, LUCY_OFFICIAL_WITH_DOCUMENTS, SAM_OFFICIAL, STEVE_OFFICIAL,
                 ANDREW_OFFICIAL, CHAR1_OFFICIAL, CHAR2_OFFICIAL, CHAR3_OFFICIAL, CHAR4_OFFICIAL, CHAR5_OFFICIAL,
                 LUCY_DATE, MOLLY_DATE, STEVE_DATE, ANDREW_DATE, SAM_DATE, CHAR1_DATE, CHAR2_DATE, CHAR3_DATE,
                 CHAR4_DATE, CHAR5_DATE)

// The authors' vocabulary for the cells that are used as they stand.
KEENEYE_ROW_ENUM(BACKGROUND_TYPE, NONE, MAYORS_OFFICE, CITY_HALL, ANIMAL_SHELTER, BUILDING_YARD, MOLLYS_HALL, CAFE,
                 BG_1, BG_2, BG_3, BG_4, BG_5, CONSTRUCTION_SITE)
KEENEYE_ROW_ENUM(OBJECT_TYPE, NONE, STATUE_1, RECEPTION, MANCINIS_BOX, OBJECT_1, OBJECT_2, OBJECT_3, OBJECT_4, OBJECT_5)
KEENEYE_ROW_ENUM(CHARACTER_TYPE, NONE, MOLLY, LUCY, SAM, STEVE, CHEF, CHAR1, CHAR2, CHAR3, CHAR4, CHAR5)

#undef KEENEYE_ROW_ENUM

namespace EnumExtention {

std::uint8_t ParseMember(std::string_view text, std::string_view memberNames);

/// Takes a member's name in its exact case, or a number. Throws `ComicsError` for anything else.
template <class Enum>
Enum ParseAsEnum(std::string_view text) {
    return static_cast<Enum>(ParseMember(text, MemberNames(Enum{})));
}

}  // namespace EnumExtention

}  // namespace keeneye
