#include "render_session.h"

#include "message_texts.h"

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

std::string ApplyRequest(Session& session, const RenderRequest& request) {
  if (request.preset_index) session.LoadPreset(*request.preset_index);
  if (request.points) {
    if (std::string refusal = TypePoints(session, *request.points); !refusal.empty()) {
      return refusal;
    }
  }
  const SessionState& state = session.State();
  if (request.period_index >= 0 && state.period != request.period_index) {
    session.ChoosePeriod(request.period_index);
  }
  if (request.frequency_index >= 0 && state.frequency_range != request.frequency_index) {
    session.ChooseFrequencyRange(request.frequency_index);
  }
  if (!request.linear_scale) session.ChooseScale(1);
  if (request.scheme == RenderScheme::kMono) session.ToggleColorMode();
  if (request.scheme == RenderScheme::kBlack) session.ToggleBackground();
  if (request.table) session.ToggleTable();
  return {};
}

}  // namespace spektralyse
