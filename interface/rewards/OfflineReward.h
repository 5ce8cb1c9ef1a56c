#pragma once
/// The offline-earnings popup. For now only its clock: the popup itself (opening, gold, pick and ad buttons) comes
/// with the rewards.

class OfflineReward {
public:
    /// Stores the current local time as "OfflineTime" ("yyyy-MM-dd HH:mm:ss"); the offline gold counts from there.
    static void Refresh();
};
