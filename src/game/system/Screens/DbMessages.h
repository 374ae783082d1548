#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace game {
class SqlError;
}

/// The texts of the database error screen. "<br>" is a line break.
namespace game::DbMessages {

inline constexpr const char* MASTER_MISSING = "マスターデータが存在しません";
inline constexpr const char* RESTORED =
    "バックアップデータからの復旧に成功しました。<br>アプリを再起動してください。";
inline constexpr const char* NOT_RESTORED = "バックアップデータから復旧できませんでした。";
inline constexpr const char* SAVE_IN_USE =
    "セーブデータがほかのアプリに使われていて、読み込めませんでした。<br>"
    "ほかのアプリを終了してから、アプリを再起動してください。";
inline constexpr const char* START_AGAIN =
    "<br> "
    "【手順その3】<br>端末を再起動してもこのエラーが発生する場合は、<br>最初から始めることができます。<br>"
    "こわれたセーブデータは消さずに、別の名前で残します。";
inline constexpr const char* STARTED_AGAIN =
    "こわれたセーブデータを別の名前で残しました。<br>アプリを再起動すると、最初から始まります。";
inline constexpr const char* NOT_STARTED_AGAIN = "セーブデータを別の名前で残せませんでした。";
inline constexpr const char* START_AGAIN_BUTTON = "最初から始める";
inline constexpr const char* USE_BACKUP_BUTTON = "バックアップデータを使う";
inline constexpr const char* COPY_TO_CARD_BUTTON = "バックアップデータをSDカードにコピー";

std::string lowSpace(std::int64_t freeBytes);
std::string writeFailed(std::int64_t freeBytes);
std::string sqlFailed(const SqlError& error);
std::string masterUnreadable(int code);
/// The step that offers the backup is left out when there is none.
std::string saveUnreadable(int code, const std::optional<std::string>& backupDate);
std::string cardEmpty(const std::string& backupDate);

}  // namespace game::DbMessages
