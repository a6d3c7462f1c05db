/*
 * Keeps mails in the player's own record, with their rewards as text until they are claimed. Claim
 * and ClaimAll turn that text into granted rewards, and DeleteRead clears the box. All three judge
 * a mail by IsClaimable, so one that can still be claimed survives the clearing.
 */
#include "Backend/Rules/Mail.h"

#include "Backend/Rules/Holdings.h"
#include "Schema/ResourceText.h"

namespace Zorvala::Backend::Mail {
namespace {

bool IsClaimable(const SInbox& mail, DateTime now) {
    // Without an expiry, now is compared with itself and passes. The moment of expiry still counts
    // as in time.
    return !mail.Claimed && now <= mail.ExpiredAt.value_or(now);
}

void Take(Play& play, SInbox& mail, InboxMailClaimed& claimed) {
    // Marked before it is copied into the answer, so the client receives it as claimed.
    mail.Claimed = mail.Read = true;
    claimed.Mails.push_back(mail);
    Holdings::Append(claimed.RewardDisplays, Holdings::Grant(play, ResourceText::ParseJoined(mail.Rewards)));
    // Rebuilt from all displays so far, so after ClaimAll the texts cover every mail taken.
    claimed.Rewards = Holdings::Texts(claimed.RewardDisplays);
}

}  // namespace

void Send(const Call& call, Player& to, std::string title, std::string text, const std::vector<ResourceAmount>& rewards,
          std::optional<int> days) {
    to.Mails.push_back({.Uid = call.NewUid(),
                        .UserUid = to.Uid,
                        .Title = std::move(title),
                        .Desc = std::move(text),
                        .Rewards = ResourceText::Join(rewards),
                        .ExpiredAt = days ? std::optional(call.Now.AddDays(*days)) : std::nullopt,
                        .CreatedAt = call.Now});
}

std::vector<SInbox> Inbox(Play& play) {
    return play.Me.Mails;
}

InboxMailClaimed Claim(Play& play, const std::string& mailUid) {
    const auto mail = std::ranges::find(play.Me.Mails, mailUid, &SInbox::Uid);
    Require(mail != play.Me.Mails.end(), "There is no such mail.");
    Require(IsClaimable(*mail, play.Now), "That mail has been claimed or has expired.");

    InboxMailClaimed claimed;
    Take(play, *mail, claimed);
    return claimed;
}

InboxMailClaimed ClaimAll(Play& play) {
    InboxMailClaimed claimed;
    // The loop holds references into the box, so granting a reward must not add mail to it.
    for (SInbox& mail : play.Me.Mails) {
        if (IsClaimable(mail, play.Now)) Take(play, mail, claimed);
    }
    Require(!claimed.Mails.empty(), "There is nothing to claim.");
    return claimed;
}

InboxMailDeleted DeleteRead(Play& play) {
    InboxMailDeleted deleted;
    for (SInbox& mail : std::exchange(play.Me.Mails, {})) {
        // Claimed or expired mail goes. The Read flag plays no part, so a mail that was read but
        // not claimed goes back into the box in its old order.
        mail.Deleted = !IsClaimable(mail, play.Now);
        (mail.Deleted ? deleted.Mails : play.Me.Mails).push_back(mail);
    }
    return deleted;
}

}  // namespace Zorvala::Backend::Mail
