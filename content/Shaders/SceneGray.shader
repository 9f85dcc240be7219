<shader name="SceneGray" _LuminosityAmount="1">
void main() {
    vec4 color = texture(_MainTex, uv);
    float luminosity = dot(color.rgb, vec3(0.299, 0.587, 0.114));
    result = vec4(mix(color.rgb, vec3(luminosity), _LuminosityAmount), color.a);
}
</shader>
