/*
 * Builds the database error texts that depend on a value, such as free bytes, an error code or a
 * backup date. They are markup in which "<br>" separates lines, as DbErrorScreen::showMessage()
 * expects, and no function here shows anything itself.
 */
#include "game/system/Screens/DbMessages.h"

#include "corvale/utility/Str.h"
#include "game/system/SaveData/SqlConnection.h"

namespace game::DbMessages {
namespace {

// Begins with its own break, so callers append it directly to their last sentence.
std::string spaceLeft(std::int64_t freeBytes) {
    return "<br>残容量：" + corvale::Str::numberFormat(static_cast<double>(freeBytes)) + " byte";
}

std::string openFailed(int code, const std::string& what) {
    return "<br> エラーコード：" + std::to_string(code) + "　" + what +
           "の読み込みに失敗しました。<br>下記の手順を実施して下さい。<br>"
           "<br> 【手順その１】<br>アプリを再起動してください。<br>"
           "<br> 【手順その２】<br>アプリを再起動してもこのエラーが発生する場合は、<br>"
           "端末の電源を再起動し、アプリを起動してください。<br>";
}

}  // namespace

// The 50MB is plain wording and freeBytes is not compared with it, so a caller's limit must be
// kept in step with this text.
std::string lowSpace(std::int64_t freeBytes) {
    return "空き容量が不足しています。<br>50MB 以上の空き容量が必要です" + spaceLeft(freeBytes);
}

std::string writeFailed(std::int64_t freeBytes) {
    return "データの書き込みに失敗しました。<br>ストレージの空き容量が不足している可能性があります。" +
           spaceLeft(freeBytes);
}

std::string sqlFailed(const SqlError& error) {
    return "SQLエラー<br>-------------------<br><br>" + std::to_string(error.number()) + "<br>" +
           error.message() + "<br>" + error.what();
}

std::string masterUnreadable(int code) {
    return openFailed(code, "マスターデータ");
}

std::string saveUnreadable(int code, const std::optional<std::string>& backupDate) {
    // The tab never reaches the screen, since showMessage() strips tabs before splitting the
    // lines.
    std::string message = openFailed(code, "\tセーブデータ");
    // Without a date the message ends after the second step.
    if (backupDate) {
        message +=
            "<br> 【手順その3】<br>端末を再起動してもこのエラーが発生する場合は、<br>"
            "バックアップデータを使用します。<br>"
            "バックアップデータを使用するボタンを押してください。<br>バックアップは  【" +
            *backupDate +
            "】 までのデータになります。以降のデータは消失します。<br>"
            "<br>※ボタンを押した後は、<br>画面が切り替わるまでしばらくお待ちください。";
    }
    return message;
}

std::string cardEmpty(const std::string& backupDate) {
    return "SDカードにデータが存在していませんが、本体にバックアップデータが存在します。<br>"
           "バックアップデータを使用する場合はボタンを押してください<br>"
           "バックアップファイルの最終更新日時" +
           backupDate;
}

}  // namespace game::DbMessages
