#include "render_session.h"

#include "message_texts.h"
#include "render_texts.h"

namespace spektralyse {
namespace {

std::string Refusal(const EntryVerdict& verdict) {
  return EntryMessage(verdict.problem, verdict.kind, QString::fromStdString(verdict.text))
      .toStdString();
}

std::string TypePoints(Session& session, const std::vector<TypedPoint>& points) {
  session.ResetPoints();
  if (EntryVerdict verdict = session.SetCountFromText(std::to_string(points.size()));
      !verdict.accepted()) {
    return Refusal(verdict);
  }
  for (std::size_t k = 1; k <= points.size(); ++k) {
    const int point = static_cast<int>(k);
    if (EntryVerdict verdict = session.SetTimeFromText(point, points[k - 1].t);
        !verdict.accepted()) {
      return Refusal(verdict);
    }
    if (EntryVerdict verdict = session.SetVoltageFromText(point, points[k - 1].u);
        !verdict.accepted()) {
      return Refusal(verdict);
    }
  }
  return ConsistencyMessage(session.Compute()).toStdString();
}

}  // namespace

std::string ApplyRequest(Session& session, const RenderRequest& request, bool loaded) {
  if (request.preset_index) session.LoadPreset(*request.preset_index);
  if (request.points) {
    if (std::string refusal = TypePoints(session, *request.points); !refusal.empty()) {
      return refusal;
    }
  }
  const SessionState& state = session.State();
  if (request.period_index && state.period != *request.period_index) {
    session.ChoosePeriod(*request.period_index);
  }
  // Typed points leave the frequency list without a choice; without an
  // exercise the request's default is 5 Hz, chosen again as a user would.
  const std::optional<int> range =
      loaded ? request.frequency_index : request.frequency_index.value_or(kDefaultFrequencyRange);
  if (range && state.frequency_range != *range) session.ChooseFrequencyRange(*range);
  if (request.linear_scale && *request.linear_scale != state.linear_scale) {
    session.ChooseScale(*request.linear_scale ? 0 : 1);
  }
  if (request.scheme) {
    session.ChooseColors(*request.scheme != RenderScheme::kBlack,
                         *request.scheme != RenderScheme::kMono);
  }
  if (request.table && !state.table_shown) {
    if (!state.table_button_shown) return TableWithoutPeriodMessage();
    session.ToggleTable();
  }
  return {};
}

}  // namespace spektralyse
