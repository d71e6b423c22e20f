/*
 * OnEnable has to run before Update, which writes both strengths through the ids stored there; a
 * changed strength shows at the next update.
 */
#include "runner/WorldCurver.h"

#include "platform/render/Shader.h"

void WorldCurver::OnEnable() {
    curveStrengthXId_ = Platform::Shader::PropertyToID("_CurveStrengthX");
    curveStrengthYId_ = Platform::Shader::PropertyToID("_CurveStrengthY");
}

void WorldCurver::Update() {
    Platform::Shader::SetGlobalFloat(curveStrengthXId_, curveStrengthX);
    Platform::Shader::SetGlobalFloat(curveStrengthYId_, curveStrengthY);
}
