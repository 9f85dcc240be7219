<!-- Streaks out from the centre, which stays sharp. _Strength is their length at the edge, as a share of the way in. -->
<shader name="RadialBlur" _Strength="0.12">
const int kTaps = 12;

void main() {
    vec2 outward = uv - 0.5;
    vec2 streak = outward * _Strength * smoothstep(0.08, 0.45, length(outward));
    // Each pixel starts at its own place between two taps, or the streaks would show as steps.
    float start = fract(dot(gl_FragCoord.xy, vec2(0.7549, 0.5698)));
    vec4 sum = vec4(0.0);
    for (int i = 0; i != kTaps; ++i) sum += texture(_MainTex, uv - streak * (float(i) + start) / float(kTaps));
    result = sum / float(kTaps);
}
</shader>
