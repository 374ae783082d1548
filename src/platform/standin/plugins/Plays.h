#pragma once

namespace platform {

class StandInPlugin;

// Each teaches a stand-in the calls of one native plug-in; docs/plugins.md lists them.

void playAdvertisingId(StandInPlugin& plugin);
void playAnalytics(StandInPlugin& plugin);
void playAttribution(StandInPlugin& plugin);
void playConsentForm(StandInPlugin& plugin);
void playLocalNotifications(StandInPlugin& plugin);
void playMediation(StandInPlugin& plugin);
void playPushNotifications(StandInPlugin& plugin);
void playShareSheet(StandInPlugin& plugin);

}  // namespace platform
