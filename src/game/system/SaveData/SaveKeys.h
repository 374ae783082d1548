#pragma once

/// The keys of the save store that more than one class uses. Every other key is private to its owner.
namespace game::SaveKeys {

inline constexpr const char* FIRST_PLAY_AT = "System.FirstPlayAt";  ///< Milliseconds since the epoch.
inline constexpr const char* PLAY_TIME_SEC = "System.PlayTimeSec";
inline constexpr const char* LAST_LAUNCH = "System.LastLaunch";  ///< The last suspension, in seconds.
inline constexpr const char* EVENT_USER_KUBUN = "System.EventUserKubun";  ///< The analytics user class.

inline constexpr const char* SERVER_USER_ID = "System.QMUserId";  ///< Empty until the server has issued one.
inline constexpr const char* LOCAL_USER_ID = "qm_user_id";        ///< Made on this device.

inline constexpr const char* INSTALL = "install";  ///< 1 once the install ping has arrived.
inline constexpr const char* INSTALL_DATE = "install_date_label";

inline constexpr const char* TRANSFER_PENDING = "dataikou";  ///< 1 from an upload until its cancel.
inline constexpr const char* TRANSFER_SAVEKEY = "savekey";
inline constexpr const char* TRANSFER_RAND_ID = "rand_id";

}  // namespace game::SaveKeys
