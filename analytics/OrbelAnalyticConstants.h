#pragma once
// Names of the analytics configuration: the text resource that holds it and its entries.

struct OrbelAnalyticConstants {
  static constexpr const char* FILE_PATH_AnalyticData = "AnalyticsData";
  static constexpr const char* KEY_AnalyticsEnabled = "AnalyticsEnabled";
  static constexpr const char* KEY_DebugMode = "DebugMode";
  static constexpr const char* KEY_AnalyticsIDs = "AnalyticsIDs";
  static constexpr const char* KEY_Flurry = "Flurry";
  static constexpr const char* KEY_FlurryID = "FlurryID";
  static constexpr const char* KEY_OneSignalID = "OneSignalID";
};
